#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <map>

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
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder)] = runtime::ReadFile(entry.path());
  }
  return files;
}

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

/// The player's data folder, as another file system laid over it for a while. Mounting needs root; where
/// it is refused the test is skipped.
class DataFolder : public Journey {
 protected:
  void TearDown() override {
    if (mounted) Shell("umount -l '" + installation.DataFolder().string() + "'");
  }

  /// A player who has signed in once, so that the folder holds what must not be lost.
  void SaveASignIn() {
    rook = services.Register("Rook");
    DriveClient app = Launch();
    SignIn(app, rook);
    app.Wait(rook.username);
    app.Quit();
    saved = Contents(installation.DataFolder());
    ASSERT_THAT(saved, Not(IsEmpty()));
  }

  void MakeReadOnly() {
    const std::string folder = "'" + installation.DataFolder().string() + "'";
    mounted = Shell("mount --bind " + folder + " " + folder);
    if (!mounted) GTEST_SKIP() << "mounting needs root";
    ASSERT_TRUE(Shell("mount -o remount,bind,ro " + folder));
  }

  /// A small file system that holds the same files and has no room left.
  void MakeFull() {
    const fs::path folder = installation.DataFolder();
    const fs::path copy = folder.parent_path() / "copy";
    fs::copy(folder, copy, fs::copy_options::recursive);
    mounted = Shell("mount -t tmpfs -o size=1m tmpfs '" + folder.string() + "'");
    if (!mounted) GTEST_SKIP() << "mounting needs root";
    fs::copy(copy, folder, fs::copy_options::recursive);
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) {
    }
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
};

TEST_F(DataFolder, AReadOnlyFolderIsLoggedAndKeepsWhatWasSaved) {
  SaveASignIn();
  MakeReadOnly();
  ExpectASessionThatCannotSave();
  EXPECT_EQ(Contents(installation.DataFolder()), saved);
}

// The localization store is a cache that is rebuilt from the assets; on a full disk it is dropped, and the
// app ends by itself rather than run on without its texts.
TEST_F(DataFolder, AFullDiskIsLoggedAndKeepsWhatWasSaved) {
  SaveASignIn();
  MakeFull();
  {
    DriveClient app = Launch();
    app.AllowError("");
    if (!app.Try("wait", "MyApps/zephyr").contains("ended")) app.Quit();
    EXPECT_THAT(app.Errors(), Contains(HasSubstr("No space left on device")));
  }
  std::map<fs::path, std::string> after = Contents(installation.DataFolder());
  after.erase("filler");
  for (const auto& [path, contents] : saved) {
    if (path.extension() == ".db" && !after.contains(path)) continue;
    EXPECT_EQ(after[path], contents) << path;
  }
}

}  // namespace
