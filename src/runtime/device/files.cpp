/*
 * Reads, replaces, appends to and removes whole files through POSIX calls and turns their errors
 * into exceptions. These operations go through Checked, which first asks the injected faults and
 * then retries or throws, while OpenFile owns the descriptor. A replacement is written to a staged
 * file, synced, closed and renamed over the target, in that order. The staging roots and the
 * faults are shared by all threads behind one mutex.
 */
#include "runtime/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <utility>

#include "runtime/core/guid.h"
#include "runtime/core/scope_exit.h"
#include "runtime/core/statics.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kStagingFolder = ".staging";
constexpr mode_t kOrdinaryMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;

struct FileSettings {
  std::mutex mutex;
  std::set<fs::path> stagingRoots;
  FileFaults faults;
};

/// A copy of one setting, so that no lock is held while it is used.
template <class T>
T Setting(T FileSettings::* member) {
  // Before anything was staged or injected there are no settings, and reading makes none: the
  // caller gets an empty set or an empty function.
  auto* settings = StaticIfMade<FileSettings>();
  if (!settings) return {};
  const std::scoped_lock lock(settings->mutex);
  return settings->*member;
}

/// Makes a system call on behalf of `path`, again when a signal interrupts it, and throws when it fails.
template <class Call>
auto Checked(FileOperation operation, const fs::path& path, Call call) {
  // Asked once for each operation, outside the loop, so a retry after a signal does not ask again.
  // The copy is called without the lock, so a fault function may itself inject others.
  if (const FileFaults faults = Setting(&FileSettings::faults)) {
    if (const std::errc fault = faults(operation, path); fault != std::errc()) {
      ThrowFileError(std::make_error_code(fault), path);
    }
  }
  for (;;) {
    const auto result = call();
    if (result >= 0) return result;
    // An interrupted close is not repeated: on Linux the descriptor is released already, and its
    // number may belong to another thread's file by then.
    if (errno != EINTR || operation == FileOperation::Close) {
      ThrowFileError({errno, std::generic_category()}, path);
    }
  }
}

class OpenFile {
 public:
  /// Failures are reported under `subject`, the path that the caller knows.
  OpenFile(const fs::path& location, fs::path subject, int flags, mode_t mode = kOrdinaryMode)
      : subject(std::move(subject)), descriptor(Checked(FileOperation::Open, this->subject, [&] {
          return open(location.c_str(), flags | O_CLOEXEC, mode);
        })) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (descriptor >= 0) {
      close(descriptor);
    }
  }

  std::string ReadToEnd() const {
    std::string contents;
    std::array<char, 65536> buffer;
    while (const ssize_t count = Checked(FileOperation::Read, subject,
                                         [&] { return read(descriptor, buffer.data(), buffer.size()); })) {
      contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return contents;
  }

  void Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // The system may take fewer bytes than it is offered: of 10 bytes with 4 written, the last 6
      // go into the next round.
      const ssize_t count = Checked(FileOperation::Write, subject,
                                    [&] { return write(descriptor, bytes.data(), bytes.size()); });
      bytes.remove_prefix(static_cast<std::size_t>(count));
    }
  }

  void Sync() const {
    Checked(FileOperation::Sync, subject, [&] { return fsync(descriptor); });
  }

  void Close() {
    // The descriptor is given up before the result is known, so the destructor does not close it a
    // second time when this throws.
    Checked(FileOperation::Close, subject, [&] { return close(std::exchange(descriptor, -1)); });
  }

 private:
  // Declared before the descriptor, because members are initialized in this order and the
  // descriptor's initializer reports under this path.
  fs::path subject;
  int descriptor;
};

// The empty last part adds a trailing separator, so that a text prefix matches whole folder names:
// "/data/" is no prefix of "/database/".
fs::path Normalized(const fs::path& folder) { return (fs::absolute(folder) / "").lexically_normal(); }

bool ShareFileSystem(const fs::path& first, const fs::path& second) {
  struct stat firstStatus{};
  struct stat secondStatus{};
  return stat(first.c_str(), &firstStatus) == 0 && stat(second.c_str(), &secondStatus) == 0 &&
         firstStatus.st_dev == secondStatus.st_dev;
}

/// A rename cannot cross file systems, so the target's own folder is the last resort.
fs::path StagingFolderFor(const fs::path& folder) {
  for (const fs::path& root : Setting(&FileSettings::stagingRoots)) {
    if (!folder.native().starts_with(root.native())) continue;
    const fs::path staging = root / kStagingFolder;
    std::error_code ignored;
    fs::create_directory(staging, ignored);
    // When the staging folder could not be made, its stat fails and the next root is tried. The
    // comparison also catches a folder below the root that is a mount of its own.
    if (ShareFileSystem(staging, folder)) return staging;
  }
  return folder;
}

/// Makes a rename durable. The new file is already in place, so a folder that cannot be synced is no failure.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

void ThrowFileError(std::error_code error, const fs::path& path) {
  const std::string message = error.message() + ": " + path.string();
  std::error_code ignored;
  switch (error.value()) {
    case ENOENT:
      // For "/a/b.txt", a missing "/a" is reported as a missing directory, and a missing file in
      // an existing "/a" as a missing file.
      if (path.has_parent_path() && !fs::is_directory(path.parent_path(), ignored)) {
        throw DirectoryNotFoundException(message);
      }
      throw FileNotFoundException(message);
    case ENOTDIR:
      throw DirectoryNotFoundException(message);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      throw UnauthorizedAccessException(message);
    case ENOSPC:
    case EDQUOT:
      throw IOException(message, IOException::kDiskFull);
    case ENOTEMPTY:
      throw IOException(message, IOException::kDirectoryNotEmpty);
    case ENAMETOOLONG:
      throw IOException(message, IOException::kPathTooLong);
    default:
      throw IOException(message);
  }
}

std::string ReadFile(const fs::path& path) { return OpenFile(path, path, O_RDONLY).ReadToEnd(); }

std::optional<std::string> TryReadFile(const fs::path& path) {
  try {
    return ReadFile(path);
  } catch (const IOException&) {
    return std::nullopt;
  }
}

void ReplaceFile(const fs::path& path, std::string_view contents, FileAccess access) {
  const fs::path folder = Normalized(path.has_parent_path() ? path.parent_path() : ".");
  const fs::path staged = StagingFolderFor(folder) / ("." + Guid::NewGuid().ToString());

  // The mode is given at creation, so others cannot read an owner-only file even while it is being
  // written. The rename brings this mode along; that of the old file is not kept.
  OpenFile file(staged, path, O_WRONLY | O_CREAT | O_EXCL,
                access == FileAccess::OwnerOnly ? kOwnerOnlyMode : kOrdinaryMode);
  ScopeExit discard([&] { unlink(staged.c_str()); });
  file.Write(contents);
  // Without the sync, the rename could reach the disk before the contents, and a power cut would
  // leave the target's name on missing data.
  file.Sync();
  file.Close();
  Checked(FileOperation::Rename, path, [&] { return rename(staged.c_str(), path.c_str()); });
  discard.Dismiss();
  SyncFolder(folder);
}

void AppendToFile(const fs::path& path, std::string_view contents) {
  OpenFile file(path, path, O_WRONLY | O_CREAT | O_APPEND);
  file.Write(contents);
  file.Close();
}

void RemoveFile(const fs::path& path) {
  // A missing file counts as success. Other errors leave errno as unlink set it, for Checked to
  // judge.
  Checked(FileOperation::Remove, path, [&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void StageReplacementsIn(const fs::path& root) {
  // Younger files may belong to another instance of the app.
  const auto stale = fs::file_time_type::clock::now() - std::chrono::hours(1);
  std::error_code ignored;
  for (const auto& leftover : fs::directory_iterator(root / kStagingFolder, ignored)) {
    if (leftover.last_write_time(ignored) < stale) {
      fs::remove(leftover, ignored);
    }
  }

  auto& settings = Static<FileSettings>();
  const std::scoped_lock lock(settings.mutex);
  settings.stagingRoots.insert(Normalized(root));
}

void InjectFileFaults(FileFaults faults) {
  auto& settings = Static<FileSettings>();
  const std::scoped_lock lock(settings.mutex);
  settings.faults = std::move(faults);
}

void FailFileOperation(FileOperation operation, std::errc error) {
  // Takes the place of any faults injected before. With Rename, for example, ReplaceFile removes
  // its staged file and leaves the target as it was.
  InjectFileFaults([operation, error](FileOperation attempted, const fs::path&) {
    return attempted == operation ? error : std::errc();
  });
}

}  // namespace runtime
