/*
 * Drives the console through a running app: the back quote key opens and closes it, a submitted
 * line is logged, and an error shows the log only if the installation's settings allow it.
 */
#include "support/journey.h"

namespace {

using testing::Contains, testing::Not, testing::StartsWith;

using Console = Journey;

TEST_F(Console, BackQuoteOpensItAndASubmittedLineIsEchoedAndCleared) {
  DriveClient app = Launch({"--scene", "Console"});
  app.Wait("Log a message");
  app.Run("inspect");
  app.Key("`");
  app.Wait("Run");
  app.Advance(0.5);
  app.Type("x");
  app.Key("Enter");
  app.Wait("Log: Running cheat: x");
  // Contains compares whole texts, so the echoed line does not count and only an input still
  // holding "x" would match.
  EXPECT_THAT(app.Texts(), Not(Contains("x")));

  app.Key("`");
  app.WaitUntilGone("Run");
}

TEST_F(Console, BackQuoteDuringStartUpOpensItOnceItIsBuilt) {
  DriveClient app = Launch({"--scene", "Console"});
  app.Key("`");
  app.Wait("Run");
  app.Key("`");
  app.WaitUntilGone("Run");
}

TEST_F(Console, TheFirstErrorOpensTheLogOnlyWhenTheConfigurationSaysSo) {
  // The refusing case must come first, since the setting stays in the installation once written.
  for (const bool isAllowed : {false, true}) {
    if (isAllowed) {
      installation.settings["disablebugmanager"] = "false";
    }
    DriveClient app = Launch({"--scene", "Console"});
    app.AllowError("Somebody pressed");
    app.Click("Log a warning");
    app.Click("Log an error");
    app.Advance(0.5);
    const auto showsError = testing::Matches(Contains(StartsWith("Error: Somebody pressed a button.")));
    EXPECT_EQ(showsError(app.Texts()), isAllowed);
  }
}

}  // namespace
