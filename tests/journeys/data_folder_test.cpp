#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

#include "runtime/device/files.h"
#include "support/journey.h"
#include "support/sign_in_steps.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains, testing::HasSubstr, testing::IsEmpty, testing::Not;

/// Every file of a folder, by its path within it.
std::map<fs::path, std::string> Contents(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      files[entry.path().lexically_relative(folder)] = runtime::ReadFile(entry.path());
    }
  }
  return files;
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

/// Takes write permission away from a folder and all that it holds, or gives it back to the owner.
void SetWritable(const fs::path& folder, bool writable) {
  const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
  const fs::perms bits = writable ? fs::perms::owner_write
                                  : fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  fs::permissions(folder, bits, change);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    fs::permissions(entry.path(), bits, change);
  }
}

/// Whether a new file in the folder or in any folder within it, and writing to any file that it holds, are
/// refused.
bool WritesAreRefused(const fs::path& folder) {
  const auto refused = [](const fs::path& file, int flags) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC | flags, 0644);
    if (descriptor < 0) return errno == EACCES;
    close(descriptor);
    if ((flags & O_CREAT) != 0) fs::remove(file);
    return false;
  };
  bool all = refused(folder / "probe", O_CREAT | O_EXCL);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    all = all && (entry.is_directory() ? refused(entry.path() / "probe", O_CREAT | O_EXCL)
                                       : refused(entry.path(), 0));
  }
  return all;
}

/// The player's data folder, as another file system laid over it for a while. That takes root; without it
/// a read-only folder is one whose permissions forbid writing, and a full disk lies over the folder in a user
/// namespace of the test's own, where the app starts too.
class DataFolder : public Journey {
 protected:
  void TearDown() override {
    if (mounted) Shell("umount -l '" + installation.DataFolder().string() + "'");
    if (permissionsTaken) SetWritable(installation.DataFolder(), true);
  }

  /// A player who has signed in once, so that the folder holds what must not be lost.
  void SaveASignIn() {
    rook = services.Register("Rook");
    DriveClient app = LaunchSignedIn(rook);
    app.Wait(rook.username);
    app.Quit();
    saved = Contents(installation.DataFolder());
    ASSERT_THAT(saved, Not(IsEmpty()));
  }

  void MakeReadOnly() {
    const fs::path folder = installation.DataFolder();
    const std::string quoted = "'" + folder.string() + "'";
    mounted = Shell("mount --bind " + quoted + " " + quoted);
    if (mounted) {
      ASSERT_TRUE(Shell("mount -o remount,bind,ro " + quoted));
      return;
    }
    SetWritable(folder, false);
    permissionsTaken = true;
    if (!WritesAreRefused(folder)) {
      GTEST_SKIP() << "Mounting is refused, and this user may write whatever the permissions say.";
    }
  }

  /// A small file system that holds the same files and has no room left.
  void MakeFull() {
    const fs::path folder = installation.DataFolder();
    const fs::path copy = folder.parent_path() / "copy";
    fs::copy(folder, copy, fs::copy_options::recursive);
    mounted = Shell("mount -t tmpfs -o size=1m tmpfs '" + folder.string() + "'");
    if (!mounted) {
      // The file system lasts while a process waits in its namespace, which it does until the test ends.
      holder.emplace(
          std::vector<std::string>{
              "/bin/sh", "-c", R"(mount -t tmpfs -o size=1m tmpfs "$0" && echo mounted && exec cat)", folder},
          ChildProcess::Options{.captureErrors = true, .ownNamespaces = true});
      if (const std::optional<std::string> said = holder->ReadLine(); said != "mounted") {
        GTEST_SKIP()
            << "Mounting needs root, and this user may not mount in a user namespace of its own (see "
               "/proc/sys/user/max_user_namespaces). "
            << said.value_or("") << holder->ReadToEnd();
      }
      installation.namespacesOf = holder->Id();
    }
    fs::copy(copy, AsTheAppSeesIt(folder), fs::copy_options::recursive);
    std::ofstream filler(AsTheAppSeesIt(folder / "filler"), std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
  }

  /// The path by which the test reaches what the app finds at this one, in the app's mount namespace.
  fs::path AsTheAppSeesIt(const fs::path& path) const {
    return holder ? fs::path("/proc") / std::to_string(holder->Id()) / "root" / path.relative_path() : path;
  }

  /// The app starts, keeps going when a save fails, logs it, and quits as usual.
  void ExpectASessionThatCannotSave() {
    DriveClient app = Launch();
    app.AllowError("");
    app.Wait("MyApps/zephyr");
    // The remembered sign-in is tried at start under a spinner that swallows a press, so the menu may need a
    // second one.
    app.Click("Row/Options");
    if (!app.Try("click", "Tabs/General").at("ok")) {
      app.Click("Row/Options");
      app.Click("Tabs/General");
    }
    app.Key("Escape");
    app.Advance(1);
    const std::vector<std::string> errors = app.Errors();
    app.Quit();
    EXPECT_THAT(errors, Not(IsEmpty()));
  }

  TestPlayer rook;
  std::map<fs::path, std::string> saved;
  bool mounted = false;
  bool permissionsTaken = false;
  std::optional<ChildProcess> holder;
};

TEST_F(DataFolder, AReadOnlyFolderIsLoggedAndKeepsWhatWasSaved) {
  SaveASignIn();
  MakeReadOnly();
  if (IsSkipped()) return;
  ExpectASessionThatCannotSave();
  EXPECT_EQ(Contents(installation.DataFolder()), saved);
}

// A file where the save folder belongs, as a copy or another program can leave one, stops no start.
TEST_F(DataFolder, AFileInPlaceOfTheSaveFolderIsLoggedAndTheAppStarts) {
  SaveASignIn();
  const fs::path folder = installation.DataFolder() / "savedgames";
  fs::remove_all(folder);
  std::ofstream(folder) << "kept";
  ExpectASessionThatCannotSave();
  EXPECT_EQ(runtime::ReadFile(folder), "kept");
}

// The localization store is a cache that is rebuilt from the assets; on a full disk it is dropped, and the
// app ends by itself rather than run on without its texts.
TEST_F(DataFolder, AFullDiskIsLoggedAndKeepsWhatWasSaved) {
  SaveASignIn();
  MakeFull();
  if (IsSkipped()) return;
  {
    DriveClient app = Launch();
    app.AllowError("");
    if (!app.Try("wait", "MyApps/zephyr").contains("ended")) app.Quit();
    EXPECT_THAT(app.Errors(), Contains(HasSubstr("No space left on device")));
  }
  std::map<fs::path, std::string> after = Contents(AsTheAppSeesIt(installation.DataFolder()));
  after.erase("filler");
  for (const auto& [path, contents] : saved) {
    if (path.extension() == ".db" && !after.contains(path)) continue;
    EXPECT_EQ(after[path], contents) << path;
  }
}

}  // namespace
