/*
 * Checks the dialogs that show news and messages, and the loading of their panels from a delivered
 * bundle. The fixture builds a home dialog, a news dialog and a message dialog on one canvas and
 * shows home first, because Go asks the top dialog to move to the next. FixedBroadcast stands in
 * for the download: Deliver hands it the files, and a panel's template is made from the file with
 * its name in lower case. Several tests follow how long a template and the copies made from it
 * live.
 */
#include "fixed_broadcast.h"
#include "runtime/scene/templates.h"
#include "runtime/scene/world.h"
#include "screen_test.h"
#include "shell/screens/broadcast_screens.h"
#include "shell/screens/kit.h"
#include "storage/settings/prefs.h"

namespace {

using namespace boardgames::src::broadcast;
using testing::ElementsAre;

constexpr char kPanel[] = R"({"title":"Spring","text":"New harbours.","url":"https://lodge.example/spring"})";
// Without a url, unlike the first panel, so an address opened from a panel must come from the
// first.
constexpr char kLaterPanel[] = R"({"title":"Summer","text":"Longer days."})";

// Loaded templates hang under the world's template root, so this counts those still alive,
// whichever bundle they came from.
int PanelTemplatesInTheWorld() {
  return static_cast<int>(std::ranges::count(runtime::World::Get().TemplateRoot().Children(),
                                             "Broadcast Panel",
                                             [](const auto& made) { return made->Name(); }));
}

// An otherwise empty dialog that gives the others something to open from and return to.
class Home : public DefaultDialogRenderer {};

SceneObject& BuildAnimatedPanel(SceneObject& parent) {
  return theme::Frame(parent, "Animated", theme::Popup("motd.title")).Root();
}

class AnimatedBroadcast : public FixedBroadcast {
  // Ignores the name and the delivered files, and makes a new template on each call.
  SharedTemplate LoadTemplate(const std::string& /*name*/) override {
    return SharedTemplate(runtime::MakeTemplate(BuildAnimatedPanel));
  }
};

class Broadcast : public ScreenTest {
 protected:
  Broadcast() {
    Assemble([this] {
      canvas = theme::ScreenCanvas(*main, "Pages");
      home = shell::Dialog<Home>(*canvas, theme::Page()).behaviour;
      news = shell::BuildNewsOfTheDay(*canvas);
      notice = shell::BuildMessageOfTheDay(*canvas);
    });
    RunToEnd(home->Show());
  }

  void Go(DialogRenderer& dialog) {
    DialogRenderer::Top()->Goto(dialog);
    RunTransition();
  }

  Ref<SceneObject> canvas;
  Ref<Home> home;
  Ref<BundledMOTDRenderer> news;
  Ref<MOTDRenderer> notice;
};

TEST_F(Broadcast, TheMessageStartsThePadOnOkRatherThanOnTheBoxThatAPressWouldTick) {
  Go(*notice);
  Press(KeyCode::PadDown);  // The pad's first press only shows where it stands.
  const Ref<SceneObject> selected = runtime::EventSystem::Current()->SelectedObject();
  EXPECT_EQ(selected ? selected->Name() : "", "generic.ok");
  // Pressing South on OK must leave the box unticked.
  Press(KeyCode::PadSouth);
  EXPECT_FALSE(notice->dontShowAgain->IsOn());
}

TEST_F(Broadcast, OnlyAMessageThatIsNotSevereCanBeDismissedForGood) {
  // The box is ticked for both rounds, so the severe one shows that its state is not used when the
  // box is hidden. The severe round goes first, before the mild one stores its date, which would
  // still be there afterwards.
  notice->dontShowAgain->SetIsOn(true);
  for (const auto& [urgency, stored] : {std::pair("severe", "0"), {"mild", "1700000000000"}}) {
    Go(notice->Configure({.MessageMap = {{"en_US", "Closed"}}, .Urgency = urgency, .Date = 1700000000000}));
    // The urgency is a plain C string, so it is turned into a std::string to compare the text and
    // not the pointers.
    const bool isSevere = std::string(urgency) == "severe";
    EXPECT_EQ(notice->background->GetColor(), isSevere ? notice->urgentColor : notice->normalColor);
    EXPECT_EQ(!Shown("Don't show this again"), isSevere);
    Click(Shown("OK"));
    RunTransition();
    EXPECT_TRUE(home->Visible());
    EXPECT_EQ(Prefs().DismissedMOTD.Get(), stored);
  }
  // A message with only French text and no urgency is refused with an exception rather than shown
  // blank.
  EXPECT_THROW(notice->Configure({.MessageMap = {{"fr_FR", "Fermé"}}, .Urgency = ""}), ArgumentException);
}

TEST_F(Broadcast, NewsAskedForTooEarlyLoadLaterAndAreNeverShownTwice) {
  auto& broadcast = SpawnService<FixedBroadcast>();
  // No bundle has arrived, so this fails and logs an error. The failure must not stick: the same
  // name loads after the delivery.
  EXPECT_FALSE(news->Configure("News"));
  broadcast.Deliver({{"news.json", kPanel}, {"broken.json", "{"}});
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load prefab News"));

  RunToEnd(Make<ShowBundledMOTD>("News"));
  RunTransition();
  Go(*home);
  Go(*news);
  // Leaving and coming back must replace the panel's copy, not add a second one.
  EXPECT_EQ(news->prefabContainer->sceneObject().ChildCount(), 1);
  Click(Shown("Read more"));
  EXPECT_THAT(device->openedUrls, ElementsAre("https://lodge.example/spring"));

  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_TRUE(home->Visible());
  // Closing the dialog also destroys the copy it showed.
  EXPECT_EQ(news->prefabContainer->sceneObject().ChildCount(), 0);
  // The file exists but is not valid JSON, which gives false and two logged errors.
  EXPECT_FALSE(news->Configure("Broken"));
  EXPECT_EQ(log.TakeErrors().size(), 2);
}

TEST_F(Broadcast, TemplatesOfAReplacedBundleGoWhenNothingKeepsThem) {
  auto& broadcast = SpawnService<FixedBroadcast>();
  broadcast.Deliver({{"news.json", kPanel}, {"offer.json", kPanel}});
  ASSERT_TRUE(news->Configure("News"));
  // The shared template is a temporary here, and the Ref only watches its target. So these two
  // lines keep nothing alive, and each Ref turns false once its object is destroyed.
  const Ref<SceneObject> keptByTheDialog = broadcast.LoadTemplate("News").Target();
  const Ref<SceneObject> keptByNoOne = broadcast.LoadTemplate("Offer").Target();
  Go(*news);

  broadcast.Deliver({{"news.json", kLaterPanel}, {"offer.json", kLaterPanel}});
  const Ref<SceneObject> offer = broadcast.LoadTemplate("Offer").Target();
  RunFrames();
  EXPECT_FALSE(keptByNoOne);
  EXPECT_TRUE(keptByTheDialog);
  EXPECT_NE(offer, keptByNoOne);
  // The two are the old News, held by the dialog, and the new Offer. The new News has not been
  // asked for yet.
  EXPECT_EQ(PanelTemplatesInTheWorld(), 2);

  // The copy on screen outlives the template that the dialog lets go of.
  ASSERT_TRUE(news->Configure("Offer"));
  RunFrames();
  EXPECT_FALSE(keptByTheDialog);
  EXPECT_TRUE(offer);
  // Configuring the dialog with Offer released the old News, the last template of the first
  // bundle.
  EXPECT_EQ(PanelTemplatesInTheWorld(), 1);
  // The panel on screen is still the old copy, with its own address.
  Click(Shown("Read more"));
  EXPECT_THAT(device->openedUrls, ElementsAre("https://lodge.example/spring"));

  // The new template is used only when the dialog is shown again.
  Go(*home);
  Go(*news);
  EXPECT_TRUE(Shown("Summer"));
  EXPECT_FALSE(Shown("Spring"));
}

TEST_F(Broadcast, ADialogWithoutAnAnimatorUsesThatOfEachNewInstance) {
  SpawnService<AnimatedBroadcast>().Deliver({});
  // Built by hand and without an animator, so it has to take the one that comes with the panel's
  // copy.
  auto& bare = theme::Box(*canvas).Stack().Add<BundledMOTDRenderer>();
  ASSERT_TRUE(bare.Configure("Any"));
  Go(bare);
  // Going away and back replaces the copy. The dialog must then use the new copy's animator and
  // not hold on to the destroyed one.
  Go(*home);
  Go(bare);
  ASSERT_EQ(bare.sceneObject().ChildCount(), 1);
  EXPECT_TRUE(bare.animator->GetBool("Visible"));

  bare.GoBack();
  RunTransition();
  EXPECT_FALSE(bare.Visible());
  EXPECT_TRUE(home->Visible());
}

TEST_F(Broadcast, ALoaderWaitsForTheBundle) {
  using enum BundledPrefabLoader::LoadingBundleStatus;
  auto& broadcast = SpawnService<FixedBroadcast>();
  // Keeps its default prefab name, which the file delivered below matches.
  const auto& found = theme::Box(*canvas).Column().Add<BundledPrefabLoader>();
  auto& missing = theme::Box(*canvas).Column().Add<BundledPrefabLoader>();
  missing.bundlePrefabName = "Other";
  RunTransition();
  // A missing bundle counts as loading and not as a failure. Only after the delivery can the
  // loader tell that "Other" is not in it.
  EXPECT_EQ(found.LoadingStatus(), Loading);

  broadcast.Deliver({{"moregamespanel.json", kPanel}});
  RunTransition();
  EXPECT_EQ(found.LoadingStatus(), Loaded);
  EXPECT_TRUE(Shown("Spring"));
  EXPECT_EQ(missing.LoadingStatus(), FailedToLoad);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("Failed to load prefab Other"));
}

}  // namespace
