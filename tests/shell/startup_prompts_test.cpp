/*
 * Runs the startup steps against a simulated device: the update check, the storage permission
 * prompt, the tutorial offer, the rating count and the loading wait. An update check goes from a
 * config file through AutoUpdateCheck to a TestPeer, which keeps the requested paths for the test
 * to read. Prompts are started in the background while the test plays the user, waiting for a
 * caption and tapping it. Preferences and device state outlast a single prompt, so the order of
 * runs within a test matters.
 */
#include "content/analytics/analytics_manager.h"
#include "engine/app/client_version.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "screen_test.h"
#include "shell/app/rate_prompt_handler.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/screens/startup_screens.h"
#include "shell/startup/external_permissions.h"
#include "shell/startup/load_async_data_with_logging.h"
#include "shell/startup/update_check.h"
#include "storage/settings/prefs.h"
#include "support/test_peer.h"

namespace {

using boardgames::menus::AutoUpdateCheck;
using runtime::RuntimePlatform;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

// Takes the place of the analytics manager and keeps the body of each message as text, so a test
// can read what was reported after the prompts have ended.
class EventLog : public Component, public qiv::analytics::DefaultAnalyticsManager {
 public:
  void logAnalyticsMessage(std::shared_ptr<qiv::analytics::IAnalyticsMessage> message) override {
    bodies.push_back(message->body(*this));
  }

  std::vector<std::string> bodies;
};

// A source whose arrival the test decides: requesting it does nothing, and it counts as
// initialized only once arrived is set by hand.
class Source : public Component, public hfi::core::data::IAsyncDataBase {
 public:
  bool Initialized() const override { return arrived; }
  void Request() override {}

  bool arrived = false;
};

class StartupPrompts : public ScreenTest {
 protected:
  // Writes the address to a config file and points the application at it before the checker is
  // spawned, so the checker cannot start with another address. A {0} in the address is left for
  // the check to fill with the platform.
  void CheckUpdatesAt(const std::string& url) {
    runtime::ReplaceFile(folder.Path() / "game.cfg", "UpdateCheckURL = " + url);
    runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
    check = SpawnService<AutoUpdateCheck>();
  }

  // Waits for the caption, lets the opening transition pass before the tap and then gives the tap
  // 0.3 seconds to work. A failed ASSERT leaves only this function, so after a missing caption the
  // calling test still goes on.
  void Answer(const std::string& caption) {
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Shown(caption)); })) << caption;
    RunTransition();
    Tap(Shown(caption));
    RunSeconds(0.3);
  }

  /// Fails unless exactly these answers see the permission prompt through.
  void AskPermission(const std::vector<std::string>& answers) {
    // The prompt runs beside the answers. With an empty list no frame is run between the start and
    // the last check, so the prompt must have ended without asking anything.
    const auto prompt = Make<PromptForAndroidExternalPermissions>("app");
    Start(prompt);
    for (const std::string& answer : answers) {
      Answer(answer);
    }
    EXPECT_TRUE(prompt->Completed());
  }

  // Set by CheckUpdatesAt, which a test must call before it uses this.
  Ref<AutoUpdateCheck> check;
};

TEST_F(StartupPrompts, OnlyAStrictlyNewerVersionIsAnUpgrade) {
  struct Case {
    const char* current;
    RuntimePlatform platform;
    const char* asked;
    bool isUpgrade;
  };
  TestPeer peer;
  peer.Answer("/{platform}",
              services::TextResponse(R"({"majorVersion":2,"minorVersion":4,"hotfixVersion":2})"));
  CheckUpdatesAt(peer.Url("/{0}"));
  // Replaces the real platform only in the editor: below, LinuxEditor asks for /android while
  // LinuxPlayer still asks for /steam.
  check->editorTestingPlatform = "android";

  using enum RuntimePlatform;
  for (const Case& each : {Case{"2.4.1", LinuxPlayer, "/steam", true},
                           {"1.10.9.55", Android, "/android", true},
                           {"2.4.2.7", IPhonePlayer, "/ios", false},
                           {"2.10.0", WindowsPlayer, "/steam", false},
                           {"2.4", OSXPlayer, "/steam", false},
                           {"2.4.1b", LinuxPlayer, "/steam", false},
                           {"2.4.1", LinuxEditor, "/android", true},
                           {"1.0.0", Switch, "/switch", false}}) {
    ClientVersion::SetVersion(each.current);
    device->system.platform = each.platform;
    RunToEnd(check->autoUpdateCheck());
    EXPECT_EQ(check->shouldUpgrade(), each.isUpgrade) << each.current;
    EXPECT_EQ(peer.Requests().back().target, each.asked) << each.current;
  }
}

TEST_F(StartupPrompts, TheForceSwitchOffersTheSameVersionOnce) {
  TestPeer peer;
  // Major version 1 is no newer than the client's 1.0.0, so only the preference can bring up the
  // offer.
  peer.Answer("/", services::TextResponse(R"({"majorVersion":1,"upgradeURL":"https://lodge.example"})"));
  CheckUpdatesAt(peer.Url("/"));
  ClientVersion::SetVersion("1.0.0");
  Prefs().ForceUpdatePrompt.Set(true);

  Start(Make<PromptForUpdateCheck>());
  Answer("Confirm");
  EXPECT_THAT(device->openedUrls, ElementsAre("https://lodge.example"));
  // Nobody answers this second prompt, so it can end only if the first one has used up the switch.
  RunToEnd(Make<PromptForUpdateCheck>());
  EXPECT_FALSE(runtime::Application::HasQuit());
}

TEST_F(StartupPrompts, ATestAddressIsRefusedAndNothingIsOffered) {
  TestPeer peer;
  CheckUpdatesAt(peer.Url("/tests/{0}"));
  Prefs().ForceUpdatePrompt.Set(true);
  RunToEnd(Make<PromptForUpdateCheck>());
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("You can't use the word tests")));
  EXPECT_THAT(peer.Requests(), IsEmpty());
  // The switch is used up although nothing was offered, so it cannot force an offer at a later
  // start.
  EXPECT_FALSE(Prefs().ForceUpdatePrompt.Get());
}

// The error names the descriptor by its address, less what the address may carry beyond its path.
TEST_F(StartupPrompts, AnUnreadableDescriptorIsNamedInTheErrorAndNothingIsOffered) {
  TestPeer peer;
  peer.Answer("/{platform}", services::TextResponse(R"({"majorVersion":"two"})"));
  std::string url = peer.Url("/{0}?key=hidden&cb={1}");
  url.insert(url.find("://") + 3, "reader:unsaid@");
  CheckUpdatesAt(url);
  ClientVersion::SetVersion("1.0.0");
  device->system.platform = RuntimePlatform::LinuxPlayer;
  // Even a forced offer needs a readable descriptor, so no Confirm may appear below.
  Prefs().ForceUpdatePrompt.Set(true);

  RunToEnd(Make<PromptForUpdateCheck>());
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(AllOf(HasSubstr("The update descriptor " + peer.Url("/steam") +
                                          " could not be read: majorVersion: Expected a whole number"),
                                Not(HasSubstr("hidden")), Not(HasSubstr("unsaid")))));
  EXPECT_EQ(peer.Requests().size(), 1);
  EXPECT_FALSE(check->shouldUpgrade());
  EXPECT_FALSE(Shown("Confirm"));
}

// One device goes through all the stages, so each prompt depends on the answers and grants before
// it.
TEST_F(StartupPrompts, StoragePermissionIsAskedForUntilGrantedOrRefusedTwice) {
  AskPermission({});
  device->PlayAndroid();
  // The bits beside the one for external storage tell other things.
  device->android.applicationFlags = 0x20000 | 0x80000;
  AskPermission({});

  device->android.applicationFlags |= PromptForAndroidExternalPermissions::FLAG_EXTERNAL_STORAGE;
  // Skip followed by Yes ends this prompt without a request to the system, and the next prompt
  // asks again.
  AskPermission({"Skip", "Yes"});
  EXPECT_THAT(device->android.requestedPermissions, IsEmpty());
  AskPermission({"Yes"});
  EXPECT_THAT(device->android.requestedPermissions, ElementsAre("android.permission.WRITE_EXTERNAL_STORAGE"));
  AskPermission({});

  // Clearing the grants brings the questions back, so it was the grant and not a remembered Yes
  // that kept the last prompt silent. After Skip, No and OK the next prompt asks nothing.
  device->android.grantedPermissions.clear();
  AskPermission({"Skip", "No", "OK"});
  AskPermission({});
}

TEST_F(StartupPrompts, TheTutorialIsOfferedAfterItsDelayUntilTheAnswerIsNever) {
  auto& events = Spawn<EventLog>();
  qiv::analytics::AnalyticsSingleton::setAnalytics(events);
  Assemble([this] { shell::BuildTutorialOffer(theme::ScreenCanvas(*main, "Pages")); });

  for (const char* answer : {"Teach me", "Not now", "Don't ask again"}) {
    const auto prompts = Make<GameInitStartupPrompts>();
    Start(prompts);
    // At 3.9 seconds the offer must not be up yet. The transition brings the time to 4.5, and the
    // prompt must still be waiting for its answer.
    RunSeconds(3.9);
    EXPECT_FALSE(Shown(answer));
    RunTransition();
    EXPECT_FALSE(prompts->Completed());
    Answer(answer);
    EXPECT_TRUE(prompts->Completed());
  }
  // After "Don't ask again" a prompt ends at once: 0.1 seconds leaves no room for the delay.
  RunToEnd(Make<GameInitStartupPrompts>(), 0.1);
  EXPECT_THAT(events.bodies, ElementsAre(HasSubstr("SkipTutorial"), HasSubstr("\"occured\":")));
}

TEST_F(StartupPrompts, TheTutorialOfferStartsThePadOnTeachMeRatherThanOnNeverAsking) {
  Assemble([this] { shell::BuildTutorialOffer(theme::ScreenCanvas(*main, "Pages")); });
  Start(Make<GameInitStartupPrompts>());
  ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(Shown("Teach me")); }));
  RunTransition();
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  // Nothing may be selected, so an empty name stands in for null and the test fails with a
  // readable message.
  EXPECT_EQ(selected ? selected->Name() : "", "tutorialprompt.yes");
}

TEST_F(StartupPrompts, EveryThirdEventAsksForARating) {
  using namespace hfi::core::rateprompt::RatePromptHandler;
  SetupRatePromptText({"H", "B", "R", "L", "N"});
  EXPECT_EQ(
      getLocalizedMessageStrings(),
      "dialogHeader:H$dialogBody:B$dialogRateNowButton:R$dialogRateLaterButton:L$dialogNoThanksButton:N");
  EXPECT_EQ(device->ratingTexts.remindLater, "L");
  // These are running totals: the first two events ask for nothing, the third makes the first
  // request and the sixth the second.
  for (const int requests : {0, 0, 1, 1, 1, 2}) {
    UpdateSignificantEventCount(Prefs().SignificantEventCount);
    EXPECT_EQ(device->ratingRequests, requests);
  }
}

TEST_F(StartupPrompts, LoadingTakesStockAtItsIntervalAndEndsWithItsLastSource) {
  auto& early = Spawn<Source>();
  auto& late = Spawn<Source>();
  const auto loading =
      Make<LoadAsyncDataWithLogging>(1, hfi::core::data::LoadAsyncData::Holders{early, late});
  Start(loading);
  early.arrived = true;
  RunTransition();
  // The interval is one second and 0.6 have passed. One source is already known to remain, but the
  // pending list still holds both, as it is renewed only at the interval; at 1.2 seconds it holds
  // one.
  EXPECT_EQ(loading->Remaining(), 1);
  EXPECT_EQ(loading->Pending().size(), 2);
  RunTransition();
  EXPECT_EQ(loading->Pending().size(), 1);
  EXPECT_FALSE(loading->Completed());
  late.arrived = true;
  // The end does not wait for the next interval: two frames after the last arrival are enough.
  RunFrames(2);
  EXPECT_TRUE(loading->Completed());
}

}  // namespace
