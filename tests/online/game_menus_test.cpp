/*
 * Tests the menus around a game: the front menu and its entries, the campaign, pass and play, the
 * rows of running games, and the way back out of a match. Most tests build the menus on one canvas
 * and click through them as the signed-in Wren. Where a match is needed, an IdleMatch notes what
 * it is asked as lines of text, which the test compares in place of playing. Two smaller fixtures
 * cover the alert for a lost connection and the centring of a selected row.
 */
#include "engine/app/memory_watchdog.h"
#include "foundation/util/unix_time_util.h"
#include "online/games_test.h"
#include "online/menus/auto_scroll_on_select.h"
#include "online/menus/menu_commands.h"
#include "online/screens/account.h"
#include "online/screens/games.h"
#include "online/screens/menus.h"
#include "online/screens/standings.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/files.h"
#include "runtime/scene/scenes.h"
#include "runtime/ui/label.h"
#include "runtime/ui/layout/layout.h"
#include "serialization/scripted_session.h"
#include "shell/scenes/change_scene.h"
#include "shell/scenes/scene_names.h"
#include "shell/scenes/scene_transition.h"

namespace {

using namespace qiv::src::menus;
using boardgames::ui::SinglePlayerCampaignButton;
using hfi::core::kestServer::DisconnectReasons;
using hfi::core::match::MatchType;
using hfi::core::session::SessionProvider;
using testing::ElementsAre, testing::IsEmpty, testing::Not, testing::SizeIs;

class GameMenus : public GamesTest {
 protected:
  // By now the base has signed Wren in and the member initialiser has spawned `saves`. The index
  // is initialised before the game services join it on the same object.
  GameMenus() {
    saves->Init();
    online::AddGameServices(saves->sceneObject());
  }

  void OpenFrontMenu() {
    // Both front menus are built, and the DemoBuild preference settles which one stays, so a test
    // has to set it before calling this.
    Build([](theme::Box canvas) {
      online::BuildGameSelectMenu(canvas);
      online::BuildDemoMenu(canvas);
      online::BuildMultiplayerGameSelect(canvas);
      online::BuildSoloOpponentMenu(canvas);
      online::BuildCampaignMenu(canvas, {7, 12});
      online::BuildPassAndPlayNames(canvas);
      online::BuildChallengeDialog(canvas);
      online::BuildContinueGameMenu(canvas, "ldg");
    });
    // The ordinary menu is shown even in a demo build: it still exists at this point and is gone
    // by the time the demo test looks for it.
    RunToEnd(Finder::FindOrThrow<GameSelectMenu>().Show());
    RunTransition();
  }

  /// An entry of the index whose file is gone.
  void AddSave(const std::string& scenario) {
    saves::SaveMetaData save;
    save.gameID = GameID::New();
    save.scenarioKey = scenario;
    save.matchType = "PassAndPlay";
    saves->UpdateData(save);
  }

  /// The buttons of the campaign menu for scenarios 7 and 12, with scenario 7 saved, once the menu has shown
  /// `showings` times.
  std::vector<Ref<SinglePlayerCampaignButton>> CampaignButtonsOverASave(int showings = 1) {
    // The save has to be in the index before the menu is shown, or its button would have nothing
    // to ask about.
    AddSave("Campaign07");
    OpenFrontMenu();
    auto& menu = Finder::FindOrThrow<SinglePlayerCampaignMenu>();
    for (int showing = 0; showing < showings; ++showing) {
      RunToEnd(menu.Show());
    }
    return menu.GetComponentsInChildren<SinglePlayerCampaignButton>();
  }

  /// Shows Your games with one row: a game of these players, the last of whom is to move.
  void ShowGameRow(std::int64_t lastMove, std::vector<std::string> players) {
    Build([](theme::Box canvas) { online::BuildContinueGameMenu(canvas, "ldg"); });
    auto& menu = Finder::FindOrThrow<ContinueGameMenu>();
    saves::SaveMetaData game;
    game.gameName = "Alder's Game";
    game.lastMove = lastMove;
    // `names` is optional, so an empty list has to be put in before players can be added.
    game.names.emplace();
    for (std::string& player : players) {
      game.names->push_back({AccountID::New(), std::move(player), std::nullopt});
    }
    // `back()` needs at least one player, so `players` may not be empty.
    game.activePlayer = game.names->back().accountID;
    RunToEnd(menu.Show());
    RunTransition();
    // The row is made by hand from the menu's own template, so that it shows exactly this stamp
    // and these names with no such game on the service.
    Instantiate(*menu.itemTemplate, menu.gameEntryList).Configure(game, "ldg", menu);
  }

  Ref<saves::SaveMetaDataProvider> saves = SpawnService<saves::SaveMetaDataProvider>();
};

TEST_F(GameMenus, EachEntryLeadsToItsScreenAndEscapeLeadsBack) {
  OpenFrontMenu();
  EXPECT_FALSE(Finder::TryFind<GameSelectMenuDemo>());
  // Each proof is what shows once the screen has finished loading, since a blocking spinner swallows keys.
  for (const auto& [entry, proof] :
       {std::pair{"Continue", "You have no games under way. Find a match to start one."},
        {"Play with others", "Friend match"},
        {"Play the computer", "Difficulty"},
        {"Challenges", "Level 1: Guest"}}) {
    ClickText(entry);
    AwaitText(proof);
    Await([] { return !InputIsBlocked(); });
    Press(KeyCode::Escape);
    // The next entry can be clicked only when this screen has left the front menu free again.
    Await([&] { return !Shown(proof); });
  }
  AwaitText("Signed in as Wren+0001");
  Prefs().RememberedScreenname.Set("");
  RunFrames();
  EXPECT_FALSE(Finder::FindOrThrow<GameSelectMenu>().username->ActiveSelf());
}

TEST_F(GameMenus, OnlineEntriesPassTheSignInForm) {
  // Without automatic login the entry cannot go straight to its screen and has to stop at the
  // form.
  Prefs().RememberAutoLogin.Set(false);
  Build([](theme::Box canvas) {
    online::BuildLoginForm(canvas, "ldg");
    online::BuildBrambleLeaderboard(canvas, "cobalt");
  });
  OpenFrontMenu();
  ClickText("Leaderboards");
  auto& form = Finder::FindOrThrow<LoginForm>();
  Await([&] { return form.Visible(); });
  // The form carries the screen that was asked for, so signing in leads on to the leaderboard.
  EXPECT_TRUE(form.ContinueTo().As<qiv::leaderboards::BrambleLeaderboardDialogRenderer>());
}

TEST_F(GameMenus, ADemoBuildShowsTheDemoMenuInstead) {
  // Must come before the menus are built and shown. It is set without saving, so the choice is not
  // written out with the preferences.
  Prefs().DemoBuild.SetWithoutSave(true);
  OpenFrontMenu();
  EXPECT_FALSE(Finder::TryFind<GameSelectMenu>());
  ClickText("Play the computer");
  ClickText("Hard");
  EXPECT_EQ(Prefs().SoloAILevel.Get(), 2);
}

TEST_F(GameMenus, TheCampaignListsItsScenariosAndAsksAboutASavedOne) {
  auto& match = SpawnService<IdleMatch>();
  // Shown twice, since a second showing must still leave two buttons and not add two more.
  const auto buttons = CampaignButtonsOverASave(2);
  ASSERT_THAT(buttons, SizeIs(2));
  EXPECT_EQ(buttons[0]->text->VisibleText(), "campaign.game7.title");
  EXPECT_FALSE(buttons[0]->isUnlocked);
  // Scenario 12 has no save and starts at once; scenario 7 has one and waits for the answer to the
  // question. That is why 12 comes first in the calls.
  buttons[1]->GotoScenario();
  buttons[0]->GotoScenario();
  ClickText("Start over");
  Await([&] { return match.calls.size() == 2; });
  EXPECT_THAT(match.calls, ElementsAre("start Campaign12", "start Campaign07"));
  // Starting over also drops the old save from the index.
  EXPECT_THAT(saves->GetGames(), IsEmpty());
}

// A disk that refuses the index, as a full one, does not keep the player from starting over.
TEST_F(GameMenus, StartingOverOnAFullDiskIsLoggedAndStartsTheGame) {
  auto& match = SpawnService<IdleMatch>();
  const auto buttons = CampaignButtonsOverASave();
  ASSERT_THAT(buttons, SizeIs(2));
  // Lifts the fault however the test ends, even by a failed assertion, so that it cannot reach
  // later tests.
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  // Writes fail only from here on, when the save is already in the index and the menu is open.
  runtime::FailFileOperation(runtime::FileOperation::Write);
  buttons[0]->GotoScenario();
  ClickText("Start over");
  Await([&] { return !match.calls.empty(); });
  EXPECT_THAT(match.calls, ElementsAre("start Campaign07"));
  EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
}

TEST_F(GameMenus, CancellingTheQuestionKeepsTheSave) {
  AddSave("");
  OpenFrontMenu();
  Spawn<GotoPassAndPlay>().OnClick();
  ClickText("Cancel");
  RunTransition();
  EXPECT_THAT(saves->GetGames(), SizeIs(1));
  // Cancelling has to stop both steps: the save stays, and the dialog for the names does not open.
  EXPECT_FALSE(DialogRenderer::IsOpen<PassAndPlayNameDialog>());
}

TEST_F(GameMenus, PassAndPlayRemembersItsPlayers) {
  // Only the second player's name is remembered, so the test can tell a kept name from a default
  // one.
  Prefs().RememberedPassAndPlayUser2.Set("Moss");
  OpenFrontMenu();
  Spawn<GotoPassAndPlay>().OnClick();
  ClickText("3");
  auto& dialog = Finder::FindOrThrow<PassAndPlayNameDialog>();
  // The fields count from 0: with three players the third, at index 2, is active and the fourth is
  // not.
  EXPECT_TRUE(dialog.selectables[2]->ActiveSelf());
  EXPECT_FALSE(dialog.selectables[3]->ActiveSelf());
  ClickText("Start game");
  EXPECT_EQ(Prefs().NumPnPPlayers.Get(), 3);
  // With no name remembered, the first player is given "Player 1", which is stored when the game
  // starts.
  EXPECT_EQ(Prefs().RememberedPassAndPlayUser1.Get(), "Player 1");
  EXPECT_EQ(Prefs().RememberedPassAndPlayUser2.Get(), "Moss");
}

// A row of Your games has room beside its buttons for whose move it is and how long is left, both in full.
TEST_F(GameMenus, AGameRowShowsWhoseMoveItIsInFull) {
  // Five hours of the three days are used up, which leaves 67 hours, or 2 days and 19 hours: "More
  // than 2 days left". Alder comes last in the list and so is the one to move.
  ShowGameRow(UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow() - std::chrono::hours(5)),
              {"Wren", "Alder"});
  // Whether a label is cut depends on its laid-out width, so the layout is brought up to date
  // first.
  runtime::Layout::RebuildNow();

  for (const std::string text : {"Alder to move", "More than 2 days left"}) {
    const auto label = Shown(text);
    ASSERT_TRUE(label) << text;
    EXPECT_FALSE(label->IsTruncated()) << text;
  }
}

// The list comes from the game service, whose stamp of the last move may lie any distance ahead of this
// clock.
TEST_F(GameMenus, AGameRowWhoseLastMoveLiesFarAheadHasTheWholeThreeDaysLeft) {
  // The largest stamp the type can hold: adding even a millisecond to it would overflow. The time
  // left has to stop at the full three days.
  ShowGameRow(std::numeric_limits<std::int64_t>::max(), {"Alder"});

  EXPECT_TRUE(Shown("3 days left"));
}

TEST_F(GameMenus, LeavingAMatchEndsInTheMenus) {
  auto& match = SpawnService<IdleMatch>();
  match.isRunning = true;
  SpawnService<SceneChangeModel>();
  SpawnService<SceneChangeEndorser>();
  SpawnService<MemoryWatchdog>();
  // Empty scenes under the names that the exit may load, so that changes of scene work without any
  // content.
  for (const std::string& scene : {SceneNames::Menus(), {SceneNames::EmptyScene}, {SceneNames::Loading}}) {
    runtime::Scenes::Register(scene, [](SceneObject&) {});
  }
  RunToEnd(Make<MatchExitTransitionHelper>(match, true));
  EXPECT_FALSE(match.isRunning);
  EXPECT_EQ(DataProvider::Get<SceneChangeModel>().CurrentScene, SceneNames::Menus());
  // The match is asked for its menu command exactly once, and for nothing else.
  EXPECT_THAT(match.calls, ElementsAre("menu"));
  // The exit may not leave the menus hidden behind a black screen.
  EXPECT_FALSE(AmberCameraFade::IsBlack());
}

TEST_F(GameMenus, TheMatchsDisconnectedAlertLeadsThroughTheSignInFormToTheRunningGames) {
  Prefs().RememberAutoLogin.Set(false);
  SpawnService<IdleMatch>();
  SpawnService<SceneChangeModel>();
  SpawnService<SceneChangeEndorser>();
  SpawnService<MemoryWatchdog>();
  // This builder runs when the menus scene is loaded, so the form and the list of games exist only
  // if the alert really leads there.
  runtime::Scenes::Register(SceneNames::Menus(), [](SceneObject& scene) {
    const theme::Box canvas = theme::ScreenCanvas(scene, "Canvas");
    online::BuildGameSelectMenu(canvas);
    online::BuildLoginForm(canvas, "ldg");
    online::BuildContinueGameMenu(canvas, "ldg");
  });
  Build([](theme::Box canvas) { online::BuildDisconnectedAlert(canvas); });
  RunToEnd(Finder::FindOrThrow<DisconnectedAlert>().Show());
  // A match may stand paused behind its alert.
  Time::SetTimeScale(0);

  Finder::FindOrThrow<DisconnectedAlert>().Ok();
  // Read before another frame runs: the pause has to be lifted by Ok itself.
  EXPECT_EQ(Time::TimeScale(), 1);
  Await([] {
    // TryFind, because until the new scene has loaded there is no form, and that is no failure
    // yet.
    const auto form = Finder::TryFind<LoginForm>();
    return form && form->Visible() && !AmberCameraFade::IsBlack();
  });
  EXPECT_EQ(runtime::Scenes::ActiveName(), SceneNames::Menus());
  EXPECT_TRUE(Finder::FindOrThrow<LoginForm>().ContinueTo().As<ContinueGameMenu>());
}

/// A match scene with its disconnected alert, over a session that the test loses.
class MatchDisconnect : public ScreenTest {
 protected:
  DisconnectedAlert& Open(MatchType type) {
    // The type is set before the alert exists, so the alert never sees the match under another
    // type.
    match.type = type;
    Assemble([] {
      online::BuildDisconnectedAlert(theme::ScreenCanvas(SceneObject::Create("Playmat"), "Canvas"));
    });
    RunFrames();
    return Finder::FindOrThrow<DisconnectedAlert>();
  }

  void Lose(DisconnectReasons why) {
    // A new session for each loss, so that one test can lose the connection several times over.
    const auto peer = std::make_shared<ScriptedSession>();
    session.Initialize(peer);
    // Lets the alert see the session alive before it closes.
    RunFrames();
    peer->Close(why);
    RunTransition();
  }

  IdleMatch& match = SpawnService<IdleMatch>();
  SessionProvider& session = SpawnService<SessionProvider>();
};

TEST_F(MatchDisconnect, ALossInAMatchPlayedOnlineIsToldInItsOwnWordsAndALogoutIsNotTold) {
  auto& alert = Open(MatchType::Friend);
  for (const auto& [why, told] : {std::pair{DisconnectReasons::UNKNOWN, "Lost connection to server"},
                                  std::pair{DisconnectReasons::Error, "Server Error"},
                                  std::pair{DisconnectReasons::DuplicateLogin, "Duplicate Login"},
                                  std::pair{DisconnectReasons::Timeout, "Connection Timed Out"}}) {
    Lose(why);
    EXPECT_TRUE(alert.Visible());
    EXPECT_EQ(alert.reason->VisibleText(), told);
    // The alert is put away between losses, so that finding it visible again can only be due to
    // the next one.
    RunToEnd(alert.HideAndWait());

    // A logout must also leave the last words as they are: in the second round the DataError after
    // it still reads "Server Error".
    Lose(DisconnectReasons::Logout);
    EXPECT_FALSE(alert.Visible());
    // A reason without words of its own is told in those of the last.
    Lose(DisconnectReasons::DataError);
    EXPECT_TRUE(alert.Visible());
    EXPECT_EQ(alert.reason->VisibleText(), told);
    RunToEnd(alert.HideAndWait());
  }
}

TEST_F(MatchDisconnect, AMatchOnThisDeviceAloneTellsNoLoss) {
  for (const MatchType type : {MatchType::Tutorial, MatchType::Solo, MatchType::PassAndPlay}) {
    auto& alert = Open(type);
    Lose(DisconnectReasons::Timeout);
    EXPECT_FALSE(alert.Visible());
    // Open builds another alert each round. The old one has to be gone first, or the search by
    // type could find it instead.
    Destroy(alert.sceneObject().Root());
    RunFrames();
  }
}

using AutoScroll = ScreenTest;

TEST_F(AutoScroll, ASelectedRowIsCentredForTheRightInputOnly) {
  Ref<runtime::ScrollView> list;
  std::vector<Ref<QivContinueAutoScrollOnSelect>> rows;
  Ref<QivContinueAutoScrollOnSelect> stray;
  Assemble([&] {
    const theme::Box canvas = theme::ScreenCanvas(SceneObject::Create("Scene"), "Canvas");
    const auto scroll = canvas.Scroll();
    // The view's own following is turned off, so that only the component under test can move the
    // list.
    scroll->followsSelection = false;
    list = scroll;
    // With 41 rows, index 20 has twenty above and twenty below it, so centring it puts the list at
    // 0.5.
    for (int row = 0; row < 41; ++row) {
      rows.emplace_back(scroll.Row().Secondary("generic.ok").Add<QivContinueAutoScrollOnSelect>());
    }
    stray = canvas.Stack().Add<QivContinueAutoScrollOnSelect>();
  });
  RunFrames(2);
  // Outside a scroll view the component has nothing to move and is gone after two frames, so its
  // reference reads as empty.
  EXPECT_FALSE(stray);

  const auto selectMiddleRow = [&] {
    // Clearing the selection first makes the next line a real change, even though the same row is
    // selected each time.
    runtime::EventSystem::Current()->SetSelectedObject(nullptr);
    runtime::EventSystem::Current()->SetSelectedObject(rows[20]->sceneObject());
    RunTransition();
    return list->VerticalNormalizedPosition();
  };
  // A position of 1 is the top of the list: the row was selected, but the list has not moved.
  EXPECT_NEAR(selectMiddleRow(), 1, 0.01);
  rows[20]->limitToInputModuleType = "";
  rows[20]->RequireOnScreen(true);
  EXPECT_NEAR(selectMiddleRow(), 1, 0.01);
  // With the limit to an input module changed, this flag was all that still held the list; once it
  // is off, the same selection centres the row.
  rows[20]->RequireOnScreen(false);
  EXPECT_NEAR(selectMiddleRow(), 0.5, 0.01);
}

}  // namespace
