/*
 * Looks after the expansion file's folder and decides which check failures are final. Work on the
 * folder goes through WithStoragePermission(), which runs it, asks for the permission if it
 * throws, and runs it once more. The calls for a single file skip that step and never prompt.
 */
#include "content/obb/obb.h"

#include <functional>
#include <thread>

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/device/android_bridge.h"
#include "runtime/device/device.h"

namespace boardgames::obb {
namespace {

namespace fs = std::filesystem;

constexpr auto kPromptPollInterval = std::chrono::milliseconds(100);

// Await blocks until the prompt has closed. LeaveOpen goes straight on, so the second try may run
// before the user has answered.
enum class Prompt { Await, LeaveOpen };

runtime::AndroidBridge& Android() { return runtime::Device::Current().Android(); }

void AskForStorage(Prompt prompt) {
  constexpr std::string_view kPermission = runtime::AndroidBridge::kReadExternalStorage;
  Android().RequestPermission(kPermission);
  if (prompt == Prompt::LeaveOpen) return;

  while (Android().IsPermissionPromptOpen()) {
    std::this_thread::sleep_for(kPromptPollInterval);
  }
  if (!Android().HasPermission(kPermission)) {
    // Ends up in RunLogged() of WithStoragePermission(), so a refusal is logged and the work is
    // not tried again.
    throw runtime::InvalidOperationException("The storage permission was refused.");
  }
}

// The work can run twice, the second time after a partly finished first, so it has to be
// repeatable.
void WithStoragePermission(Prompt prompt, const std::function<void()>& work) {
  try {
    work();
  } catch (...) {
    runtime::RunLogged([&] {
      AskForStorage(prompt);
      work();
    });
  }
}

}  // namespace

std::optional<fs::path> Obb::InitObbPath() {
  // Stays empty unless the folder was created or already there, which is how getObbPaths() learns
  // of a failure.
  std::optional<fs::path> created;
  WithStoragePermission(Prompt::Await, [&] {
    const fs::path folder = Android().ObbFolder();
    fs::create_directories(folder);
    created = folder;
  });
  return created;
}

void Obb::DeleteOldObb(const fs::path& currentObb) {
  WithStoragePermission(Prompt::LeaveOpen, [&] {
    // Iterating over a missing folder would throw and so bring up a needless permission prompt.
    if (!fs::is_directory(currentObb.parent_path())) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(currentObb.parent_path())) {
      // With main.12.app.obb as the current file, main.11.app.obb goes, while files without the
      // .obb extension stay.
      const bool isCurrent = entry.path().filename().native().starts_with(currentObb.filename().native());
      if (entry.is_regular_file() && entry.path().extension() == ".obb" && !isCurrent) {
        fs::remove(entry);
      }
    }
  });
}

void Obb::DeleteObbDir() {
  WithStoragePermission(Prompt::LeaveOpen, [] {
    if (const fs::path folder = Android().ObbFolder(); !folder.empty()) {
      fs::remove_all(folder);
    }
  });
}

std::int64_t Obb::LocalLength(const fs::path& file) {
  std::error_code missing;
  const auto length = fs::file_size(file, missing);
  // Any error reads as 0, not just a missing file, and RangeAfter() then asks for the whole file.
  return missing ? 0 : static_cast<std::int64_t>(length);
}

void Obb::DeleteLocalFile(const fs::path& file) {
  runtime::RunLogged([&] { fs::remove(file); });
}

// Final for the check, not for the download: a partial file ends AssertObbCommand, and
// AssertOrDownloadObbCommand then fetches the rest. Codes not listed here lead to another check.
bool AssertObbErrorCodes::Is_Terminal_Error(const hfi::core::ErrorInfo& status) {
  switch (status.Code) {
    case LOCAL_OBB_DOES_NOT_EXIST:
    case LOCAL_OBB_PARTIAL_DOWNLOAD:
    case LOCAL_OBB_TOO_LARGE:
    case DownloadObbErrorCodes::LOCAL_OBB_CHECKSUM_MISMATCH:
    case REMOTE_OBB_DOES_NOT_EXIST:
      return true;
    default:
      return false;
  }
}

}  // namespace boardgames::obb
