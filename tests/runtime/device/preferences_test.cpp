/*
 * Stores typed values under text keys, restarts the runtime and checks what comes back from the
 * file. Saving happens on request, on pause and on quit, and a failed save leaves the values
 * pending. A file that cannot be read is renamed with the suffix .unreadable and reported once,
 * after which lookups give their fallback values.
 */
#include "runtime/device/preferences.h"

#include <fmt/format.h>

#include <limits>

#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "support/runtime_test.h"

namespace runtime::Preferences {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::SizeIs;

using PreferencesTest = RuntimeTest;

TEST_F(PreferencesTest, ValuesSurviveARestartInAPrivateFile) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  SetInt("count", -7);
  SetFloat("volume", 0.1F);
  SetFloat("limit", kInfinity);
  // Differs from "count" in case alone, and both must survive: keys are case-sensitive. The
  // quotes, the line break and the non-ASCII letter need correct escaping in the file.
  SetString("Count", "\"Zoë\"\n");
  SetInt("gone", 1);
  DeleteKey("gone");
  Restart();

  EXPECT_EQ(GetInt("count"), -7);
  EXPECT_EQ(GetFloat("volume"), 0.1F);
  EXPECT_EQ(GetFloat("limit"), kInfinity);
  EXPECT_EQ(GetString("Count"), "\"Zoë\"\n");
  // The key exists but holds an int, so asking for text gives the fallback and no conversion.
  EXPECT_EQ(GetString("count", "not a text"), "not a text");
  EXPECT_FALSE(HasKey("gone"));
  EXPECT_EQ(fs::status(FilePath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, PausingAndQuittingSave) {
  SetInt("beforePause", 1);
  Application::NotifyPause(true);
  EXPECT_THAT(ReadFile(FilePath()), HasSubstr("beforePause"));
  SetInt("beforeQuit", 1);
  Application::Quit();
  EXPECT_THAT(ReadFile(FilePath()), HasSubstr("beforeQuit"));
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndTriedAgain) {
  SetInt("count", 1);
  FailFileOperation(FileOperation::Write);
  EXPECT_FALSE(Save());
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  InjectFileFaults(nullptr);
  // No value was set in between: the failed save must have kept the change marked as unsaved.
  EXPECT_TRUE(Save());
  EXPECT_THAT(ReadFile(FilePath()), HasSubstr("count"));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
  // The closing braces are missing. The 3 can be made out, yet the lookup below gives the fallback
  // 9.
  ReplaceFile(FilePath(), R"({"ints": {"count": 3)");
  EXPECT_EQ(GetInt("count", 9), 9);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_THAT(ReadFile(FilePath().string() + ".unreadable"), HasSubstr("count"));
}

TEST_F(PreferencesTest, AWholeNumberBeyondAnIntSetsTheFileAside) {
  // Cutting these down to 32 bits would go unnoticed: 1099511627776 is 2 to the 40th and would
  // become 0, and 18446744073709551615 would become -1.
  for (const char* number : {"3.3e23", "-1e10", "1099511627776", "18446744073709551615"}) {
    SCOPED_TRACE(number);
    ReplaceFile(FilePath(),
                fmt::format(R"({{"ints": {{"count": {}}}, "floats": {{}}, "strings": {{}}}})", number));
    Restart();
    EXPECT_EQ(GetInt("count", 9), 9);
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_THAT(ReadFile(FilePath().string() + ".unreadable"), HasSubstr(number));
  }
  // The smallest int is still accepted, and a fraction within range loses its decimals, so 3.75
  // reads as 3.
  ReplaceFile(FilePath(), R"({"ints": {"count": -2147483648, "rate": 3.75}, "floats": {}, "strings": {}})");
  Restart();
  EXPECT_EQ(GetInt("count"), std::numeric_limits<int>::min());
  EXPECT_EQ(GetInt("rate"), 3);
}

TEST_F(PreferencesTest, AWipedInstallStaysWiped) {
  SetInt("count", 1);
  DeleteAll();
  // Leaves nothing unsaved, so the Quit below has no reason to write and does not bring the
  // removed folder back.
  Save();
  fs::remove_all(device->folders.data);
  Application::Quit();
  EXPECT_FALSE(fs::exists(device->folders.data));
}

}  // namespace
}  // namespace runtime::Preferences
