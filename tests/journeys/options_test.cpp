/*
 * Checks the options pages for feedback, account and general settings by driving the app and then
 * reading the requests that arrived or the preferences that were saved. Several tests make the
 * service fail, stall or answer without acting, because what the player is told must not claim
 * more than the app knows. Preferences are read after the app has quit.
 */
#include <gtest/gtest.h>

#include "support/journey.h"
#include "support/sign_in_steps.h"

namespace {

using testing::Contains, testing::HasSubstr, testing::Not;

constexpr const char* kFeedback = "/prod/notifications/v1/submitfeedback";
constexpr const char* kDeletion = "/prod/account/v2/requestaccountdelete";

class Options : public Journey {
 protected:
  static void OpenTab(DriveClient& app, const std::string& tab) {
    app.Click("Row/Options");
    app.Click("Tabs/" + tab);
  }

  static bool CanPress(DriveClient& app, const std::string& caption) {
    // A short step lets the button follow what was just typed. A caption missing from the controls
    // counts as one that cannot be pressed.
    app.Advance(0.1);
    return std::ranges::count(app.Controls(), caption) > 0;
  }

  // Goes through both presses, the request and its confirmation. The message that follows is left
  // to the caller, because it depends on how the service answers.
  static void AskForDeletion(DriveClient& app) {
    app.Click("Delete account");
    app.Click("Delete for good");
  }
};

TEST_F(Options, FeedbackOfAPlayerCarriesTheKeyTheVersionAndTheAccount) {
  // The setting belongs to the installation and is made before the launch, so the app starts with
  // it.
  installation.settings["FeedbackNotificationAPIKey"] = "a-key";
  const TestPlayer rook = services.Register("Rook");
  DriveClient app = LaunchSignedIn(rook);

  OpenTab(app, "Feedback");
  // A report has no field of its own for the player, so only a report asks for their name.
  EXPECT_THAT(app.Texts(), Not(Contains(HasSubstr("screen name"))));
  EXPECT_FALSE(CanPress(app, "Send"));
  // Spaces alone do not make a message, so the button stays out of reach.
  app.Fill("FeedbackPage/Message", "   ");
  EXPECT_FALSE(CanPress(app, "Send"));
  app.Click("FeedbackPage/Kind");
  app.Click("Report a player");
  EXPECT_THAT(app.Texts(), Contains(HasSubstr("the player's screen name")));
  app.Fill("FeedbackPage/Message", "Pike counts feathers.");
  app.Click("Send");
  app.Wait("Thank you. Your message is on its way to us.");
  app.WaitUntilGone("Tabs/Feedback");

  const auto posts = services.Requests(kFeedback);
  // An ASSERT, because the lines below index the first post and must not run without one.
  ASSERT_EQ(posts.size(), 1U);
  EXPECT_EQ(posts[0].target, std::string(kFeedback) + "?client=ldg");
  EXPECT_EQ(posts[0].Header("X-API-Key"), "a-key");
  const auto record = nlohmann::json::parse(posts[0].body);
  EXPECT_EQ(record["version"], "1.8.3.987");
  EXPECT_EQ(record["text"], "Pike counts feathers.");
  EXPECT_EQ(record["feedbackType"], "UserReport");
  EXPECT_EQ(record["email"], rook.email);
  EXPECT_EQ(record["accountID"], rook.accountID);
}

TEST_F(Options, AGuestNeedsAnAddressAndLearnsOfARefusedPost) {
  services.Fail(kFeedback);
  DriveClient app = Launch();
  app.AllowError("submitfeedback");
  OpenTab(app, "Feedback");
  app.Fill("FeedbackPage/Message", "Hello");
  app.Fill("FeedbackPage/Address", "wren@example");
  EXPECT_FALSE(CanPress(app, "Send"));
  app.Type(".test");
  app.Click("Send");
  app.Wait("Your message could not be sent. Check your connection and try again.");
  EXPECT_EQ(nlohmann::json::parse(services.Requests(kFeedback).at(0).body)["email"], "wren@example.test");
}

TEST_F(Options, DeletingTheAccountSignsThePlayerOutForGood) {
  DriveClient app = LaunchSignedIn(services.Register("Rook"));
  OpenTab(app, "Account");
  app.Click("Delete account");
  app.Click("Cancel");
  app.WaitUntilGone("Delete for good");
  // Cancelling must not have sent anything, which is checked before the deletion is confirmed
  // below.
  EXPECT_TRUE(services.Requests(kDeletion).empty());

  AskForDeletion(app);
  app.Wait("Your account has been deleted. Thank you for playing with us.");
  app.Click("OK");
  app.Wait("Sign in");
  app.Quit();
  EXPECT_EQ(installation.Preference("rememberedUser"), "");
}

TEST_F(Options, ADeletedAccountGoesOfflineToItsFriendsWhateverTheServiceDoesWithIt) {
  const TestPlayer rook = services.Register("Rook");
  const TestPlayer wren = services.Register("Wren");
  services.Befriend(rook, wren);
  // A second installation on the same services lets both players be signed in at once. It is
  // declared before its client and so outlives it.
  const Installation wrensDevice(services);
  DriveClient wrensApp = wrensDevice.Launch();
  SignIn(wrensApp, wren);
  DriveClient rooksApp = LaunchSignedIn(rook);
  wrensApp.Click("Row/Friends");
  // Rook has to be seen online first, or "Offline" at the end would not show a change.
  wrensApp.Wait("Online");

  // The service accepts the request and leaves the account as it was, as one that deletes it later would.
  services.Answer(kDeletion, {});
  OpenTab(rooksApp, "Account");
  AskForDeletion(rooksApp);
  rooksApp.Wait("Your account has been deleted. Thank you for playing with us.");
  // The service has not touched the account, so the change has to come from what Rook's app does
  // after the deletion is accepted.
  wrensApp.Wait("Offline");
}

TEST_F(Options, ADeletionThatIsNeverAnsweredIsNotAnnouncedAsDone) {
  const TestPlayer rook = services.Register("Rook");
  services.Stall(kDeletion);
  DriveClient app = LaunchSignedIn(rook);
  OpenTab(app, "Account");
  AskForDeletion(app);
  app.Advance(10);
  app.Wait(
      "We could not confirm that your account was deleted, so you are still signed in. Check your "
      "connection and try again.");
  app.Quit();
  // The player is still remembered, in keeping with the message that they are still signed in.
  EXPECT_EQ(installation.Preference("rememberedUser"), rook.email);
}

TEST_F(Options, APasswordChangeThatIsNeverAnsweredSaysThatTheNewPasswordMayHold) {
  // Without an answer the change may still have reached the service, so "unchanged" could be untrue.
  const TestPlayer wren = services.Register("Wren");
  services.Stall("/prod/account/v2/changepassword");
  DriveClient app = LaunchSignedIn(wren);
  OpenTab(app, "Account");
  app.Click("Change password");
  app.Fill("Old/Field", wren.password);
  app.Fill("New/Field", "Hijklmn2");
  app.Fill("Again/Field", "Hijklmn2");
  app.AllowError("Password change error");
  app.Click("Save password");
  // Long enough for the app to stop waiting for the stalled answer.
  app.Advance(20);
  app.Wait(
      "Our servers did not answer, so your password may or may not have changed. If your current password "
      "is refused from now on, use the new one.");
  EXPECT_THAT(app.Texts(), Not(Contains("Password unchanged")));
}

TEST_F(Options, SoundAndScreenSettingsAreSaved) {
  DriveClient app = Launch();
  OpenTab(app, "General");
  app.Click("Music/Switch");
  // Leaves the page before quitting, so the switch has to be saved without a button for saving.
  app.Key("Escape");
  app.WaitUntilGone("Tabs/General");
  app.Quit();
  EXPECT_EQ(installation.Preference("musicMuted"), 1);
  // The screen setting is kept as its width, height and mode: those of the window that the app ran in.
  EXPECT_EQ(installation.Preference("video.screen.resolution.x"), 1280);
  EXPECT_EQ(installation.Preference("video.screen.resolution.y"), 720);
  EXPECT_EQ(installation.Preference("video.screen.windowed"), 1);
}

}  // namespace
