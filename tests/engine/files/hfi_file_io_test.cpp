/*
 * Checks the file, directory and path helpers against real files in the application's data folder.
 * Texts are written and read back, copies and deletions are tried in allowed and refused forms,
 * and the exceptions are compared by type and often by exact message. The path tests at the end
 * work on strings alone and need no fixture.
 */
#include "engine/files/hfi_file_io.h"

#include "engine/files/paths.h"
#include "support/runtime_test.h"

namespace hfi::core::fileio::HFIFileIO {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

using HFIFileIOTest = RuntimeTest;

TEST_F(HFIFileIOTest, TextsAreWrittenAsTheyAreAndReadAsWellFormed) {
  const std::string path = Paths::AppDataPath("notes.txt");
  File::WriteAllText(path, "\uFEFFa");
  // The byte FF cannot occur in UTF-8. Reading bytes returns it unchanged, while reading text
  // turns it into the replacement character; the byte order mark survives both.
  File::AppendAllText(path, "\xFF");
  EXPECT_EQ(File::ReadAllBytes(path), "\uFEFFa\xFF");
  EXPECT_EQ(File::ReadAllText(path), "\uFEFFa\uFFFD");

  EXPECT_THAT([&] { File::WriteAllText(path, ""); }, ThrowsMessage<ArgumentException>(StrEq("contents : ")));
  // With both arguments empty the path is the one complained about, so it is checked first.
  EXPECT_THAT([] { File::WriteAllText("", ""); }, ThrowsMessage<ArgumentException>(StrEq("path : ")));
  File::Delete(path);
  // Deleting a file that is not there is no error, unlike reading it.
  File::Delete(path);
  EXPECT_THAT([&] { File::ReadAllBytes(path); }, ThrowsMessage<runtime::FileNotFoundException>(path));
}

TEST_F(HFIFileIOTest, CopyOverwritesOnlyFilesAndOnlyWhenAllowed) {
  const std::string source = Paths::AppDataPath("source");
  const std::string target = Paths::AppDataPath("target");
  EXPECT_THAT([&] { File::Copy(source, target, true); },
              ThrowsMessage<runtime::FileNotFoundException>("No file at " + source + " to copy!"));

  File::WriteAllText(source, "new");
  File::WriteAllText(target, "old");
  EXPECT_THROW(File::Copy(source, target, false), NotSupportedException);
  EXPECT_THAT([&] { File::Copy(source, "", true); },
              ThrowsMessage<ArgumentException>(
                  StrEq("Value cannot be null or empty.\nParameter name: destFileName")));
  EXPECT_THAT([&] { File::Copy(source, folder.Path(), true); },
              ThrowsMessage<ArgumentException>(StartsWith("Cannot copy file, directory")));
  // None of the refused copies above may have touched the target.
  EXPECT_EQ(File::ReadAllText(target), "old");
  File::Copy(source, target, true);
  EXPECT_EQ(File::ReadAllText(target), "new");
}

TEST_F(HFIFileIOTest, DirectoriesAreListedAndDeleted) {
  const std::string saves = Paths::AppDataPath("saves");
  // This directory matches *.json as well, so the listing below also shows that directories are
  // left out of GetFiles.
  Directory::CreateDirectory(Path::Combine(saves, "old.json", "deep"));
  for (const char* name : {"b.json", "a[1].json", "c.txt"}) {
    File::WriteAllText(Path::Combine(saves, name), "x");
  }
  EXPECT_THAT(Directory::GetFiles(saves, "*.json"), ElementsAre(saves + "/a[1].json", saves + "/b.json"));
  // Brackets are literal here: the question mark takes the a, then [1] matches itself. Read as a
  // character class, the pattern would not match this name.
  EXPECT_THAT(Directory::GetFiles(saves, "?[1]*"), ElementsAre(saves + "/a[1].json"));
  EXPECT_THAT(Directory::EnumerateDirectories(saves), ElementsAre(saves + "/old.json"));
  EXPECT_EQ(Directory::GetParent(saves + "/"), Paths::LegacyAppDataPath());

  // The directory is empty, so the refusal comes from its being a directory and not from its
  // contents.
  EXPECT_THROW(File::Delete(saves + "/old.json/deep"), runtime::UnauthorizedAccessException);
  // Without the recursive flag a directory that still holds something is refused.
  EXPECT_THROW(Directory::Delete(saves), runtime::IOException);
  Directory::Delete(saves, true);
  EXPECT_THROW(Directory::EnumerateFiles(saves), runtime::DirectoryNotFoundException);
}

TEST(Paths, AreJoinedAndTakenApart) {
  EXPECT_EQ(Path::Combine("a/", "b", "", "c"), "a/b/c");
  // A later absolute part discards what stands before it.
  EXPECT_EQ(Path::Combine("a", "/b"), "/b");
  EXPECT_THAT([] { Path::Combine(std::vector<std::string>{"a"}); },
              ThrowsMessage<InvalidOperationException>(StrEq("1 paths provided")));
  // Only the last dot after the last slash counts, so the dot in a.b gives no extension.
  EXPECT_EQ(Path::GetExtension("a.b/c.tar.gz"), ".gz");
  EXPECT_EQ(Path::GetExtension("a.b/c"), "");
  EXPECT_EQ(Path::GetDirectoryName("/a/b/c.json"), "/a/b/c.json");
}

TEST(Paths, AreRelativeOnlyToADirectoryThatHoldsThem) {
  EXPECT_EQ(Paths::GetRelativePath("/base", "/base/sub/file.txt"), "sub/file.txt");
  EXPECT_EQ(Paths::GetRelativePath("/base/", "/base/file.txt"), "file.txt");
  EXPECT_EQ(Paths::GetRelativePath("/base", "/base"), "");
  // The second shares the text of the base but not a whole directory name, and the third leaves
  // the base once its dots are resolved.
  for (const char* outside : {"/other/x", "/basement/x", "/base/../x"}) {
    EXPECT_THAT([&] { Paths::GetRelativePath("/base", outside); },
                ThrowsMessage<ArgumentException>(StrEq("File is not a child of directory.")));
  }
}

}  // namespace
}  // namespace hfi::core::fileio::HFIFileIO
