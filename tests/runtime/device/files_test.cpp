/*
 * Checks that replacing a file is all or nothing, and that failures are reported by exception
 * type. A fault hook is called at the steps of a write and either returns an error for a step or
 * lets it proceed; tests remove it with InjectFileFaults(nullptr) before they go on with ordinary
 * file work.
 */
#include "runtime/device/files.h"

#include "support/runtime_test.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

using FilesTest = RuntimeTest;

// Searches subfolders too, so that a leftover temporary file is found wherever below the root it
// lies.
std::vector<fs::path> FilesBelow(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  return files;
}

TEST_F(FilesTest, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothingBehind) {
  const fs::path path = device->folders.data / "campaign.json";
  ReplaceFile(path, "old");
  using enum FileOperation;
  for (const FileOperation operation : {Open, Write, Sync, Close, Rename}) {
    FailFileOperation(operation);
    EXPECT_THAT([&] { ReplaceFile(path, "new"); },
                testing::Throws<IOException>(testing::Property(&IOException::ErrorCode, 112)));
    InjectFileFaults(nullptr);
    EXPECT_EQ(ReadFile(path), "old");
    // The old file is the sole entry, so the temporary file was removed after the failure,
    // whichever step failed.
    EXPECT_THAT(FilesBelow(device->folders.data), ElementsAre(path));
  }
}

TEST_F(FilesTest, AFolderThatTheAppListsNeverHoldsTheUnfinishedFile) {
  const fs::path saves = device->folders.data / "saves";
  fs::create_directory(saves);
  // Looks into the folder at each reported step; returning an empty std::errc lets that step
  // proceed.
  InjectFileFaults([&](FileOperation, const fs::path&) {
    EXPECT_TRUE(fs::is_empty(saves));
    return std::errc();
  });
  // Zero bytes show that the contents are handled by length and not as a terminated string.
  const std::string contents(200'000, '\0');
  ReplaceFile(saves / "one", contents);
  InjectFileFaults(nullptr);
  EXPECT_EQ(ReadFile(saves / "one"), contents);
}

TEST_F(FilesTest, FailuresHaveTheirOwnTypes) {
  EXPECT_THROW(ReadFile(folder.Path() / "missing"), FileNotFoundException);
  // The path names a folder, which exists but cannot be read as a file.
  EXPECT_THROW(ReadFile(folder.Path()), UnauthorizedAccessException);
  EXPECT_THROW(ReplaceFile(device->folders.data / "missing" / "file", "x"), DirectoryNotFoundException);
}

}  // namespace
}  // namespace runtime
