/*
 * Checks how served news reaches the player: versioned content bundles, the news button, the
 * system message banner, the session's message of the day and alerts. The fixture points the
 * stored addresses at a local service, and each test publishes its files before it starts whatever
 * fetches them. The bundle provider raises one flag for assets and one for texts when it is done,
 * with or without content, and the tests wait on both flags before they read a bundle.
 */
#include "online/screens/broadcast.h"

#include "online/broadcast/motd.h"
#include "online/games_test.h"
#include "runtime/assets/content_bundle.h"
#include "shell/screens/broadcast_screens.h"
#include "storage/localization/text_localization.h"

namespace {

using boardgames::src::broadcast::BundledMOTDButton;
using boardgames::src::broadcast::motd::BroadcastContentProvider;
using runtime::ContentBundle;
using testing::SizeIs;

namespace TextLocalization = Tessel::utils::localization::TextLocalization;

class Broadcast : public GamesTest {
 protected:
  // The {0} in the addresses is filled with the platform folder, here Android. Panels and texts
  // are published for every test but the version manifest is not, so a test that never calls
  // PublishVersions starts without one.
  Broadcast() {
    Prefs().VersionURL.SetWithoutSave(services.Url("/content/"));
    Prefs().BroadcastingVersionURL.SetWithoutSave(services.Url("/content/{0}/versions"));
    Prefs().BroadcastingAssetURL.SetWithoutSave(services.Url("/content/{0}/panels.zip"));
    Prefs().BroadcastingLocalizationURL.SetWithoutSave(services.Url("/content/{0}/texts"));
    services.Publish("content/Android/panels.zip",
                     ContentBundle::Pack({{"motdpromotionpanel.json", R"({"title":"Harvest week"})"}}));
    services.Publish("content/Android/texts", ContentBundle::Pack({{"en_US.txt", "a=b"}}));
  }

  void PublishVersions(const std::string& manifest) const {
    services.Publish("content/Android/versions",
                     ContentBundle::Pack({{"assetbundlemanifest.json", manifest}}));
  }

  // Both flags are also raised after a failure, so this wait says that loading has ended and not
  // that a bundle is there.
  void AwaitFlags(const BroadcastContentProvider& content) {
    Await([&] { return content.InitializedAssets() && content.InitializedLoc(); });
  }

  ShowSystemMessageBehaviour& Banner() {
    Ref<ShowSystemMessageBehaviour> banner;
    Build([&](theme::Box canvas) { banner = online::AddSystemMessageBanner(canvas.Column()); });
    return *banner;
  }
};

TEST_F(Broadcast, BundlesAreCachedByHashAndARepeatedInitStartsAfresh) {
  PublishVersions(R"({"panels":"a1","texts":"b1"})");
  auto& content = SpawnService<BroadcastContentProvider>();
  AwaitFlags(content);
  EXPECT_EQ(content.AssetsVersion(), "a1");
  EXPECT_EQ(content.BroadcastedLoc()->LoadText("en_US.txt"), "a=b");

  // The new manifest keeps the panels hash and drops the texts. The unchanged hash lets the panels
  // come from the cache, so they are requested once over both runs, and the missing texts make the
  // panels bundle serve as the text bundle too.
  PublishVersions(R"({"panels":"a1"})");
  Start(content.Init());
  // Checked directly after the start, so Init has to clear the flags and the old bundle before its
  // first wait. Otherwise a caller could take stale content for new.
  EXPECT_FALSE(content.InitializedAssets() || content.InitializedLoc() || content.BroadcastedAssets());
  AwaitFlags(content);
  EXPECT_TRUE(content.BroadcastedAssets()->Contains("motdpromotionpanel"));
  EXPECT_EQ(content.BroadcastedLoc(), content.BroadcastedAssets());
  EXPECT_THAT(services.Requests("/content/Android/panels"), SizeIs(1));
}

TEST_F(Broadcast, NoFailureLeavesStartUpWaiting) {
  // The first run finds no manifest at all. The loop then damages the manifest and the panels in
  // turn, once each, and both times loading must end with its flags raised and no bundle.
  auto& content = SpawnService<BroadcastContentProvider>();
  AwaitFlags(content);
  for (const std::string path : {"/content/Android/versions", "/content/Android/panels"}) {
    PublishVersions(R"({"panels":"a1"})");
    services.Answer(path, {.body = "junk"}, 1);
    RunToEnd(content.Init());
    AwaitFlags(content);
    EXPECT_FALSE(content.BroadcastedAssets() || content.BroadcastedLoc()) << path;
  }
}

TEST_F(Broadcast, TheButtonIsNewUntilThatVersionHasBeenOpened) {
  PublishVersions(R"({"panels":"a1"})");
  // The provider is finished before the button is built, so the button can already compare
  // versions when it starts.
  AwaitFlags(SpawnService<BroadcastContentProvider>());
  Ref<BundledMOTDButton> button;
  Build([&](theme::Box canvas) {
    auto [page, body] = shell::Dialog<qiv::src::menus::ConfirmOrCancelDialog>(canvas, theme::Page());
    button = online::AddNewsOfTheDayButton(body);
    shell::BuildNewsOfTheDay(canvas);
  });
  // The dialog is still inactive at this point, so the search has to include inactive parents.
  RunToEnd(button->GetComponentInParent<DialogRenderer>(Inactive::Include)->Show());
  RunTransition();
  EXPECT_TRUE(button->newPip->ActiveSelf());
  ClickText("What's new");
  AwaitText("Harvest week");

  // A second button, built after the news was opened, has to find the version already seen. The
  // mark therefore depends on something kept outside the button.
  Build([&](theme::Box canvas) { button = online::AddNewsOfTheDayButton(canvas.Row()); });
  RunFrames(2);
  EXPECT_FALSE(button->newPip->ActiveSelf());

  // Assets of no known version are nothing new.
  PublishVersions("{}");
  auto& content = Finder::FindOrThrow<BroadcastContentProvider>();
  RunToEnd(content.Init());
  AwaitFlags(content);
  Build([&](theme::Box canvas) { button = online::AddNewsOfTheDayButton(canvas.Row()); });
  RunFrames(2);
  EXPECT_FALSE(button->newPip->ActiveSelf());
}

TEST_F(Broadcast, TheBannerShowsOnlyWhatThePlayerCanRead) {
  services.Publish("content/motd/motd.json",
                   R"({"message":{"de_DE":"Wartung"},"urgency":"severe","date":0})");
  auto& banner = Banner();
  // Waits for the message itself and not for the box, which stays hidden as long as there is no
  // text in the player's language. The urgency mark is set all the same.
  Await([&] { return banner.message.has_value(); });
  EXPECT_TRUE(banner.urgencyContainer->ActiveSelf());
  // The text makes room for the mark.
  const runtime::RectTransform& label = banner.messageLabel->rectTransform();
  EXPECT_EQ(label.AnchoredPosition().x, banner.urgentLabelX);
  EXPECT_EQ(label.SizeDelta().x, banner.urgentLabelWidth);
  EXPECT_FALSE(banner.messageBox->ActiveSelf());

  TextLocalization::SetCurrentLocale(::TextLocalization::Locale::de_DE);
  // With German selected, the only translation is readable and the box appears. The date 0 is
  // shown as the first day of the Unix epoch.
  banner.ChangeLocalizedText();
  EXPECT_TRUE(Shown("1.1.1970 : Wartung"));
}

TEST_F(Broadcast, TheSessionIsAskedOnceForItsMessageOfTheDay) {
  Connect();
  // Each call spawns a new component and requests three times, twice before the answer and once
  // after it. The two calls together may send two questions, one per component.
  const auto ask = [this]() -> KestMotd& {
    auto& motd = Spawn<KestMotd>();
    motd.Request();
    motd.Request();
    Await([&] { return motd.Initialized(); });
    motd.Request();
    return motd;
  };
  EXPECT_EQ(ask().Title(), "Welcome to the Lodge");
  services.Publish("content/motd/motd.json", "{}");
  // An empty message object still counts as an answer: the component becomes initialized, with an
  // empty body.
  EXPECT_EQ(ask().Body(), "");
  const auto isQuestion = [](const services::Request& sent) {
    return sent.body.find("GetMotd") != std::string::npos;
  };
  EXPECT_EQ(std::ranges::count_if(services.Requests("/lobby"), isQuestion), 2);
}

TEST_F(Broadcast, AMessageOfTheDayCutShortByADisconnectionIsAskedForAgain) {
  const auto questions = [this] {
    return std::ranges::count_if(services.Requests("/lobby"), [](const services::Request& sent) {
      return sent.body.find("GetMotd") != std::string::npos;
    });
  };
  Connect();
  // Holds back the reply, so that the question is still open when the connection is cut.
  services.Stall("/lobby");
  auto& motd = Spawn<KestMotd>();
  motd.Request();
  // The service must have received the question before the sockets are dropped, or the count of 2
  // at the end would not prove a second question.
  Await([&] { return questions() == 1; });
  // Set by hand so that the reset on disconnection can be seen.
  motd.hasBeenViewed = true;
  services.Recover();
  services.DropSockets("/lobby");
  Await([this] { return !session->Initialized(); });
  EXPECT_FALSE(motd.hasBeenViewed);

  Connect();
  motd.Request();
  Await([&] { return motd.Initialized(); });
  EXPECT_EQ(motd.Title(), "Welcome to the Lodge");
  EXPECT_EQ(questions(), 2);
}

TEST_F(Broadcast, SystemMessagesBecomeAlerts) {
  auto& alerts = SpawnService<hfi::core::alerts::AlertQueue>();
  namespace JSON = Tessel::json::JSON;
  RunToEnd(
      SystemMessageCommand::FromMessage(*JSON::Deserialize<SystemMessage>(R"({"message":"generic.yes"})")));
  // The bundle has no text for the locale in force when the message arrives, so the alert stays
  // empty and the token is not used instead. It is read after the switch to German and is still
  // empty, which shows that the text is chosen on arrival.
  RunToEnd(SystemMessageULBCommand::FromMessage(*JSON::Deserialize<SystemMessageULB>(
      R"({"message":{"bundle":{"de_DE":"Nein"},"token":"generic.no"}})")));
  TextLocalization::SetCurrentLocale(::TextLocalization::Locale::de_DE);
  // German is missing here, and the en_US text is taken in its place, not the French one.
  RunToEnd(SystemMessageULBCommand::FromMessage(*JSON::Deserialize<SystemMessageULB>(
      R"({"message":{"bundle":{"en_US":"Closing soon","fr_FR":"Fermeture"}}})")));
  // Peek leaves the alert in the queue, so the next line dequeues the same one.
  EXPECT_EQ(alerts.Peek()->Confirm().DisplayText(), "OK");
  EXPECT_EQ(alerts.Dequeue()->Message().DisplayText(), "Yes");
  EXPECT_EQ(alerts.Dequeue()->Message().DisplayText(), "");
  EXPECT_EQ(alerts.Dequeue()->Message().DisplayText(), "Closing soon");
}

}  // namespace
