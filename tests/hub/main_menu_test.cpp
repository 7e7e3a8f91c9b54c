/*
 * Drives the hub's menu bar, games menu, options page and account field through clicks, keys and
 * pad presses, and checks what is then visible or selected. The fixture loads a hub with three
 * games and one app; tests that need another platform or display change it first and then load the
 * hub again, so that the screens are built for it. Input takes effect over simulated frames, so a
 * test runs a transition or some frames before it looks at the result. Dialogs that the menu opens
 * but this hub lacks are replaced by bare sections.
 */
#include "engine/screen/platform_util.h"
#include "hub/display/display_options.h"
#include "hub/hub_test.h"
#include "hub/menu/games_menu.h"
#include "hub/options/lodge_options_menu.h"
#include "runtime/device/application.h"
#include "runtime/device/screen.h"
#include "runtime/ui/widgets/image.h"
#include "runtime/ui/widgets/selectable.h"
#include "shell/audio/amber_audio_controller.h"
#include "shell/dialogs/app_dialogs.h"
#include "shell/menus/rules_dialogs.h"
#include "storage/settings/prefs.h"

namespace {

using namespace ldg::menus;
using runtime::NetworkReachability;
using testing::ElementsAre;

// A dialog type without behaviour of its own. Tests hang it into the menu as sign-in form, lobby
// or chat, and need no more of it than whether it is visible and where it continues to.
class Section : public DialogRenderer {};

class MainMenuTest : public HubTest {
 protected:
  // The games are listed in the reverse of the order in which the games menu is expected to show
  // them, so a menu that merely kept the loading order would fail.
  MainMenuTest() {
    LoadHub({Game("An Owl", "harbor"),
             Game("Maple", "rivet", GameStatus::Unowned),
             Game("The Ladder", "qiv"),
             {.Id = "internal.app.tmd", .Name = "Wells", .Alias = "tmd"}});
  }

  static Ref<DialogRenderer> AddSection() {
    Ref<DialogRenderer> section;
    // The dialog is put together inside Assemble, and the reference is carried out through the
    // captured local.
    Assemble([&] {
      section =
          shell::Dialog<Section>(theme::ScreenCanvas(SceneObject::Create("Section"), "Canvas"), theme::Bare())
              .behaviour;
    });
    return section;
  }

  void Choose(const std::string& tab) {
    Click(TabNamed(tab));
    RunTransition();
  }

  // Searches only below "Navigation", so the same word elsewhere on the screen cannot be picked
  // up. A tab with this exact text must exist: the result of the search is dereferenced without a
  // check for the end.
  static Ref<runtime::Label> TabNamed(const std::string& name) {
    const auto labels = runtime::FindObjectByPath("Navigation")->GetComponentsInChildren<runtime::Label>();
    return *std::ranges::find(labels, name, [](const auto& label) { return label->Text(); });
  }

  static LodgeGamesMenu& Games() { return Finder::FindOrThrow<LodgeGamesMenu>(); }

  LodgeOptionsMenuRenderer& ShowOptions() {
    SpawnService<amber::AmberAudioController>();
    auto& options = Finder::FindOrThrow<LodgeOptionsMenuRenderer>();
    CommandUtil::Execute(options.Show());
    RunTransition();
    return options;
  }

  static std::vector<std::string> TextsOf(const SceneObject& object) {
    std::vector<std::string> texts;
    for (const auto& label : object.GetComponentsInChildren<runtime::Label>()) {
      texts.push_back(label->Text());
    }
    return texts;
  }
};

TEST_F(MainMenuTest, TheControlsOfTheBarsStandClearOfEachOthersFocusRing) {
  // The ring of the keys lies four units outside its control.
  constexpr float kRingReach = 4;
  // Screen rectangles are in pixels, while the ring is measured in units of a screen 1280 wide. On
  // a screen of 2560 pixels a unit is 2, so a gap of 16 pixels counts as 8 units.
  const float unit = runtime::Screen::Size().x / 1280;
  for (const auto& [bar, least] : {std::pair{"Bar", 8U}, {"ShelfToggles", 3U}}) {
    const SceneObject& row = *runtime::FindObjectByPath(bar);
    std::vector<Rect> controls;
    for (const auto& control : row.GetComponentsInChildren<runtime::Selectable>()) {
      // A hidden control draws no ring and may lie under a visible one, so it must not count as a
      // neighbour.
      if (control->sceneObject().ActiveInHierarchy())
        controls.push_back(control->rectTransform().ScreenRect());
    }
    // Neighbours are compared by index below, which works only once the controls run from left to
    // right.
    std::ranges::sort(controls, {}, &Rect::x);
    // Without a lower bound, a bar whose controls were not found would pass with nothing compared.
    // It also makes sure that front() below has an element.
    ASSERT_GE(controls.size(), least) << bar;
    for (std::size_t index = 1; index < controls.size(); ++index) {
      const Rect& left = controls[index - 1];
      // Each of two neighbours may carry a ring 4 units wide, so 8 units between them keep either
      // ring off the other control and leave room for both.
      EXPECT_GE((controls[index].x - (left.x + left.width)) / unit, 2 * kRingReach) << bar << " " << index;
    }
    // A bar with an edge of its own keeps the rings inside it.
    if (row.GetComponent<runtime::Image>()) {
      const Rect edge = runtime::RectTransform::Of(row)->ScreenRect();
      EXPECT_GE((controls.front().x - edge.x) / unit, 2 * kRingReach) << bar;
    }
  }
}

TEST_F(MainMenuTest, TheGamesMenuListsSortedRowsAndDescribesTheChosenOne) {
  Choose("Games");
  // Each row gives two texts, its name and its state. Maple was loaded as Unowned, and its row
  // still reads "Owned".
  const auto games = ElementsAre("The Ladder", "Owned", "Maple", "Owned", "An Owl", "Owned");
  EXPECT_THAT(TextsOf(Games().gameContainer->sceneObject()), games);
  EXPECT_THAT(TextsOf(Games().appContainer->sceneObject()), ElementsAre("Wells", "Free"));
  // Nothing has been clicked yet, so the description belongs to the row that is chosen when the
  // menu opens, the first one.
  EXPECT_THAT(TextsOf(Games().descriptionProvider->sceneObject()),
              testing::IsSupersetOf({"The Ladder", "Play online"}));

  // Losing and regaining the focus must leave the list as it was. The matcher compares the full
  // sequence, so rows added a second time would fail as well as rows in another order.
  runtime::Application::NotifyFocus(false);
  runtime::Application::NotifyFocus(true);
  RunTransition();
  EXPECT_THAT(TextsOf(Games().gameContainer->sceneObject()), games);
  Click(Shown("Wells"));
  EXPECT_THAT(TextsOf(Games().descriptionProvider->sceneObject()), testing::IsSupersetOf({"Wells", "Open"}));
}

TEST_F(MainMenuTest, EscapeLeadsBackToTheCollectionAndThenAsksAboutQuitting) {
  const auto& quit = Finder::FindOrThrow<qiv::src::menus::QuitConfirmDialog>();
  Choose("Games");

  Press(KeyCode::Escape);
  RunTransition();
  // Both must be hidden: the first Escape leaves the games menu and must not raise the question
  // about quitting at the same time.
  EXPECT_FALSE(Games().Visible() || quit.Visible());
  EXPECT_TRUE(Nav().collection->IsOn());

  // From the collection, Escape works as a switch: it opens the question, the next press closes
  // it, and a third opens it again.
  for (const bool asks : {true, false, true}) {
    Press(KeyCode::Escape);
    RunTransition();
    EXPECT_EQ(quit.Visible(), asks);
  }
}

TEST_F(MainMenuTest, ThePadEntersTheOptionsAtTheirTabsAndGoesDownToTheFirstSettingAndBack) {
  LodgeOptionsMenuRenderer& options = ShowOptions();
  ASSERT_TRUE(options.Visible());
  // Not the cross, and then not the language at the foot of the page, nearest below the tab on the slant.
  Press(KeyCode::PadNorth);
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject()->Name(), "General");
  Press(KeyCode::PadDown);
  // The objects are compared here rather than their names, since several settings have a switch
  // named "Switch".
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), &options.MusicMuted->sceneObject());
  // Up leads back to the tab of the page shown, not to the tab that stands above the switch at the right.
  Press(KeyCode::PadUp);
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject()->Name(), "General");
}

TEST_F(MainMenuTest, OnlyADesktopsOptionsOfferAWindowAndItsSizes) {
  using namespace hfi::core::platformdependent;
  // The phone comes twice, without and with Android, so that neither the platform value nor the
  // Android device alone brings the window settings in.
  for (const auto& [platform, android, offered] : {std::tuple{QivPlatformUtil::DESKTOP, false, true},
                                                   {QivPlatformUtil::TABLET, false, false},
                                                   {QivPlatformUtil::PHONE, false, false},
                                                   {QivPlatformUtil::PHONE, true, false}}) {
    PlatformUtil::SetCurrentPlatform(platform);
    if (android) device->PlayAndroid();
    // The hub is loaded after the platform has been chosen, so that each round looks at an options
    // page built for its own platform.
    LoadHub({});
    const auto& options = Finder::FindOrThrow<LodgeOptionsMenuRenderer>();
    // The flag is compared as a number, so a desktop must have exactly one such control and the
    // others none. Inactive ones are included, because a control that was merely hidden would
    // otherwise pass as absent.
    EXPECT_EQ(options.GetComponentsInChildren<WindowedToggleRenderer>(Inactive::Include).size(), offered)
        << platform << android;
    EXPECT_EQ(options.GetComponentsInChildren<ResolutionOptionsRenderer>(Inactive::Include).size(), offered)
        << platform << android;
  }
}

TEST_F(MainMenuTest, TheHintOnReportingAPlayerShowsOnlyWhileAReportIsChosen) {
  LodgeOptionsMenuRenderer& options = ShowOptions();
  ASSERT_TRUE(options.reportHint);
  // Kind 1 is the report. Going back to 0 afterwards shows that the hint is taken away again and
  // not just switched on once.
  for (const int kind : {0, 1, 0}) {
    options.feedbackTypeDropdown->SetValue(kind);
    // The hint is looked at one frame after the value changes, which is the delay the page is
    // allowed.
    RunFrames(1);
    EXPECT_EQ(options.reportHint->ActiveSelf(), kind == 1) << kind;
  }
}

TEST_F(MainMenuTest, UpFromTheLanguageAtTheFootOfTheOptionsLeadsToTheSettingAboveRatherThanToATab) {
  using namespace hfi::core::platformdependent;
  PlatformUtil::SetCurrentPlatform(QivPlatformUtil::DESKTOP);
  // The "Windowed" setting expected at the end is offered on a desktop only, so the hub is loaded
  // again for that platform before the options are shown.
  LoadHub({});
  LodgeOptionsMenuRenderer& options = ShowOptions();
  ASSERT_TRUE(options.Visible());
  Press(KeyCode::PadNorth);  // The pad's first press only shows where it stands.
  runtime::FindObjectByPath("GeneralPage/language.title/Language")
      ->GetComponent<runtime::Selectable>()
      ->Select();
  RunSeconds(0.5);
  Press(KeyCode::PadUp);
  // The pad must go to the setting above even though the tabs, too, lie higher on the page.
  EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject()->Name(), "Windowed");
}

TEST_F(MainMenuTest, LeftFromTheOptionsSettingsStaysOnThePageRatherThanSlantingUpToATab) {
  LodgeOptionsMenuRenderer& options = ShowOptions();
  ASSERT_TRUE(options.Visible());
  Press(KeyCode::PadNorth);  // The pad's first press only shows where it stands.
  for (const char* path :
       {"GeneralPage/Music/Switch", "GeneralPage/Sounds/Switch", "GeneralPage/language.title/Language"}) {
    const Ref<SceneObject> setting = runtime::FindObjectByPath(path);
    setting->GetComponent<runtime::Selectable>()->Select();
    RunSeconds(0.5);
    Press(KeyCode::PadLeft);
    // The object itself is compared because two of the three settings are named "Switch"; by name,
    // a jump from one to the other would go unnoticed. On failure the path tells where the
    // selection went.
    EXPECT_EQ(runtime::EventSystem::Current()->SelectedObject(), setting)
        << path << " " << runtime::EventSystem::Current()->SelectedObject()->Path();
  }
}

TEST_F(MainMenuTest, BackFromTheGuideTheKeysStandOnTheButtonThatOpenedIt) {
  ShowOptions();
  // Asks the event system anew on each call, so it gives the selection at that moment and not the
  // one at the start of the test.
  const auto selected = [] { return runtime::EventSystem::Current()->SelectedObject(); };
  Press(KeyCode::PadNorth);  // The pad's first press only shows where it stands.
  runtime::FindObjectByPath("Tabs/About")->GetComponent<runtime::Selectable>()->Select();
  Press(KeyCode::Return);
  RunTransition();
  // The text lies inside the button, so the search climbs to the selectable around it. The
  // reference is taken before the guide opens, to be compared with the selection once the guide
  // has closed.
  const Ref<runtime::Selectable> guide = Shown("Open the guide")->GetComponentInParent<runtime::Selectable>();
  guide->Select();
  Press(KeyCode::Return);
  RunTransition();
  ASSERT_TRUE(Finder::FindOrThrow<qiv::src::menus::RulesDialog>().Visible());

  Press(KeyCode::Escape);
  RunTransition();
  EXPECT_EQ(selected().Get(), &guide->sceneObject());
}

TEST_F(MainMenuTest, ChoicesInQuickSuccessionLeaveOnlyTheLastOpen) {
  // The choices of each round are made in one frame, before the games menu has come in.
  for (const bool gamesAgain : {false, true}) {
    // The first round chooses games and then the collection, and must end on the collection. The
    // second adds games once more and must end there. No frames run between the calls, so the
    // earlier openings are still under way when the later choice is made.
    Nav().SimulateGamesClick();
    Nav().SimulateCollectClick();
    if (gamesAgain) Nav().SimulateGamesClick();
    RunTransition();
    EXPECT_EQ(Games().Visible(), gamesAgain);
    EXPECT_EQ(Nav().collection->IsOn(), !gamesAgain);

    // Returns to the collection, so that the second round starts from the same place as the first.
    Nav().SimulateCollectClick();
    RunTransition();
    EXPECT_FALSE(Games().Visible());
  }
}

TEST_F(MainMenuTest, OnlyTheLastOfflineChoiceOpensWhenTheNetworkIsBack) {
  int newsOpened = 0;
  // Counts the openings instead of showing a news screen, which tells "opened once" from "opened
  // twice".
  Menu().news.open = [&] { ++newsOpened; };
  Menu().signIn.form = AddSection();
  Menu().lobby = AddSection();

  Choose("News");
  Choose("Lobby");
  // While there is no network a choice leads to the error text, and the sign-in form stays away
  // although the lobby needs it.
  EXPECT_TRUE(Menu().errorText->ActiveSelf());
  EXPECT_FALSE(Menu().signIn.form->Visible());
  device->reachability = NetworkReachability::ViaLocalAreaNetwork;
  RunTransition();

  // "News" was chosen before "Lobby", so when the network returns only the lobby is taken up. As
  // nobody is signed in, that opens the form, which remembers the lobby as the place to continue
  // to.
  EXPECT_EQ(newsOpened, 0);
  EXPECT_FALSE(Menu().errorText->ActiveSelf());
  EXPECT_TRUE(Menu().signIn.form->Visible());
  EXPECT_EQ(Menu().signIn.form->ContinueTo(), Menu().lobby);

  // The news needs no sign-in: it opens at once, and choosing it closes the form that was waiting.
  Choose("News");
  EXPECT_EQ(newsOpened, 1);
  EXPECT_FALSE(Menu().signIn.form->Visible());
}

TEST_F(MainMenuTest, ACancelledOrFailedSignInReturnsToTheCollection) {
  device->reachability = NetworkReachability::ViaLocalAreaNetwork;
  // The menu hands its reactions to the two hooks below, which store them here. The test can then
  // play the sign-in service by calling them, but not before the menu has registered them.
  SignInHooks::Action cancel;
  SignInHooks::Action fail;
  Menu().signIn = {.form = AddSection(),
                   .whenCanceled = [&](auto action) { cancel = action; },
                   .whenFailed = [&](auto action) { fail = action; }};
  Menu().chatView = AddSection();

  Choose("Chat");
  cancel();
  RunTransition();
  EXPECT_TRUE(Nav().collection->IsOn());
  EXPECT_FALSE(Menu().signIn.form->Visible());

  Choose("Chat");
  // Plays a sign-in that succeeded: the form gives way to the view that was chosen before it, the
  // chat.
  Menu().signIn.form->ContinueOrHide();
  RunTransition();
  ASSERT_TRUE(Menu().chatView->Visible());
  // Here the sign-in starts from the open chat. Its failure must lead to the collection and close
  // the chat, not return to where the player was.
  Choose("Sign in");
  fail();
  RunTransition();
  EXPECT_TRUE(Nav().collection->IsOn());
  EXPECT_FALSE(Menu().chatView->Visible());
}

TEST_F(MainMenuTest, TheNameOfWhoeverIsSignedInTakesThePlaceOfTheButton) {
  auto& account = hfi::core::account::AccountProvider::Find();
  Prefs().RememberedScreennameID.Set("1234");
  account.Initialize({});
  // A name of 13 characters is shown whole; one of 14 keeps its first 13 and gets three dots, with
  // the code after them in either case. The third name holds a tag, which must appear as plain
  // characters: VisibleText() would lack it if the field took it for markup.
  for (const auto& [name, shown] : {std::pair{"Thirteen-char", "Thirteen-char+1234"},
                                    {"Fourteen-chars", "Fourteen-char...+1234"},
                                    {"<b>Rook", "<b>Rook+1234"}}) {
    Prefs().RememberedScreenname.Set(name);
    RunFrames();
    EXPECT_EQ(Menu().usernameField->VisibleText(), shown);
    EXPECT_FALSE(Menu().loginButton->ActiveSelf());
  }

  // Clearing the account undoes both changes: the field is emptied and the button comes back.
  account.Clear();
  RunFrames();
  EXPECT_EQ(Menu().usernameField->Text(), "");
  EXPECT_TRUE(Menu().loginButton->ActiveSelf());
}

TEST_F(MainMenuTest, APlayerWhoSignedOutFindsTheButtonAtTheNextStart) {
  // Signing out keeps the address for the form, and ends signing in by itself.
  Prefs().RememberedUser.Set("rook@example.test");
  Prefs().RememberAutoLogin.Set(false);
  // Loading the hub again plays the next start, with the stored preferences already in place. A
  // remembered address alone must not pass for a player who is signed in.
  LoadHub({Game("An Owl", "harbor")});
  RunFrames();
  EXPECT_TRUE(Menu().loginButton->ActiveSelf());
  EXPECT_EQ(Menu().usernameField->Text(), "");
}

TEST_F(MainMenuTest, ALongNameAndItsCodeStayWholeInTheBarWhileShortOnesLeaveTheTabsInTheMiddle) {
  using namespace hfi::core::platformdependent;
  PlatformUtil::SetCurrentPlatform(QivPlatformUtil::PHONE);
  // The display is set before the hub is loaded, so that the bar is laid out for this wide and low
  // screen.
  device->display.width = 2340;
  device->display.height = 1080;
  LoadHub({Game("An Owl", "harbor")});
  auto& account = hfi::core::account::AccountProvider::Find();
  Prefs().RememberedScreennameID.Set("1234");
  account.Initialize({});
  RunFrames();
  const Rect bar = runtime::RectTransform::Of(*runtime::FindObjectByPath("Bar"))->ScreenRect();
  // Confirms that the bar spans the new display; the comparisons below would mean little against a
  // bar of another width.
  ASSERT_EQ(bar.width, 2340);
  // Measures afresh on each call, because the tabs may move when the name changes. The pair holds
  // the left edge of the first tab and the right edge of the last.
  const auto tabs = [] {
    const Rect first = TabNamed("Collection")->rectTransform().ScreenRect();
    const Rect last = TabNamed("News")->rectTransform().ScreenRect();
    return std::pair{first.x, last.x + last.width};
  };
  // The account's rules allow 32 characters; the widest letter shows how far they can reach.
  for (const auto& [name, shown] : {std::pair<std::string, std::string>{"Rook", "Rook+1234"},
                                    {std::string(32, 'W'), std::string(13, 'W') + "...+1234"}}) {
    Prefs().RememberedScreenname.Set(name);
    RunFrames();
    EXPECT_EQ(Menu().usernameField->VisibleText(), shown);
    // The dots must come from the shortening at 13 characters. If the field itself cut the text
    // for lack of room, the code at the end would be lost.
    EXPECT_FALSE(Menu().usernameField->IsTruncated()) << name;
    const Rect player = Menu().usernameField->rectTransform().ScreenRect();
    EXPECT_LE(player.x + player.width, bar.x + bar.width);
    EXPECT_LT(tabs().second, player.x);
  }
  // Going back from the long name to the short one shows that the tabs return to the middle and do
  // not stay where the long name pushed them.
  Prefs().RememberedScreenname.Set("Rook");
  RunFrames();
  const auto [left, right] = tabs();
  // The midpoint of the tabs may differ from that of the bar by one pixel at most; for a bar 2340
  // wide the middle lies 1170 from its left edge.
  EXPECT_NEAR((left + right) / 2, bar.x + bar.width / 2, 1);
}

}  // namespace
