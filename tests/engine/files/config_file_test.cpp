/*
 * Checks how key and value lines are parsed, looked up and replaced. Text becomes ordered entries
 * with trimmed keys and values; keys are compared without regard to case.
 */
#include "engine/files/config_file.h"

#include "runtime/device/files.h"
#include "support/runtime_test.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

using ConfigFileTest = RuntimeTest;

std::vector<ConfigFile::Entry> EntriesOf(const ConfigFile& config) { return {config.begin(), config.end()}; }

TEST_F(ConfigFileTest, OnlyTheFirstColumnStartsAComment) {
  // The space before #c makes it a key. A lone carriage return ends a line, an empty key drops the
  // line, and the first equals sign splits, so sum keeps "a = b".
  const auto config = ConfigFile::FromFileContents(
      "#a=1\n//b=1\r\n #c=1\rurl = x # y\n\nno pair\n=1\n  =1\nempty=\n sum =\ta = b ");
  EXPECT_THAT(EntriesOf(config),
              ElementsAre(Pair("#c", "1"), Pair("url", "x # y"), Pair("empty", ""), Pair("sum", "a = b")));
  EXPECT_EQ(config.Get("empty"), "");
  EXPECT_EQ(config.Get(""), std::nullopt);
}

TEST_F(ConfigFileTest, TheFirstOfEqualKeysWinsUnlessSet) {
  auto config = ConfigFile::FromFileContents("Key=Value\nkey = other\nKEY= third");
  EXPECT_EQ(config.Get("kEy"), "Value");
  EXPECT_EQ(config.DuplicateReport(),
            "Duplicate key: key will be ignored\nDuplicate key: KEY will be ignored\nDuplicates Found!\n");
  // Setting trims both parts and replaces the value under the spelling that came first.
  config.set(" KEY ", " last ");
  EXPECT_THAT(EntriesOf(config), ElementsAre(Pair("Key", "last")));
}

TEST_F(ConfigFileTest, AFileMayBeMissingOrStartWithAByteOrderMark) {
  const std::string path = folder.Path() / "game.cfg";
  EXPECT_THAT(EntriesOf(ConfigFile(path)), ElementsAre());
  // If the mark were kept it would become part of the first key, and the lookup would find
  // nothing.
  runtime::ReplaceFile(path, "\uFEFFfirst=1");
  EXPECT_EQ(ConfigFile(path).Get("first"), "1");
}

}  // namespace
