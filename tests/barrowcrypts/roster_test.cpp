/*
 * Drives the roster screen the way a player does and checks the texts, selection and layout that
 * result. A test usually writes a score log, enters the app, opens the roster, then clicks or
 * presses keys and waits for a text that proves the step has landed. The log has to be in place
 * before the app is entered, and so does the switch to a phone layout. The pane beside the list is
 * the state most tests turn on: it holds a prompt, one player's figures or all games, and Escape
 * steps back out of it.
 */
#include "companions/barrowcrypts/prompts/roster.h"

#include <gmock/gmock.h>

#include "crypts_test.h"
#include "engine/screen/platform_util.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/rect_transform.h"
#include "screen_query/screen_query.h"

namespace crypts {
namespace {

namespace platform = hfi::core::platformdependent;

// Doubles as the sign that the pane is empty: tests wait for it after a step back and check that
// it is gone once figures or games are open.
constexpr const char* kChoose = "Choose a player to see how they have fared.";

class CryptsRoster : public CryptsTest {
 protected:
  void OpenRoster() {
    ClickOn("Roster");
    WaitFor("All games");
  }
  /// Laid out for a phone, until the test ends.
  void OnAPhone() {
    platform::PlatformUtil::SetCurrentPlatform(platform::QivPlatformUtil::PHONE);
    device->display.width = 2340;
    device->display.height = 1080;
  }
  void TearDown() override {
    // The platform is static state that outlives the fixture, so a phone layout left in place
    // would carry over into later tests.
    platform::PlatformUtil::SetCurrentPlatform(running);
    CryptsTest::TearDown();
  }
  /// The roster of one player with one game, open on her figures.
  void OpenOnePlayersFigures() {
    Write(
        ScoreFile(),
        R"({"players": [{"playerName": "Ada", "games": [{"gameID": 0, "chapter": 1, "playerScore": 8}]}]})");
    Enter();
    OpenRoster();
    ClickOn("Ada");
    // Waiting for the score, and not just clicking, means that callers start with the figures
    // already on screen.
    WaitFor("Best score: 8");
  }

 private:
  // Read while the fixture is constructed, before a test body can switch to the phone. GoogleTest
  // builds a new fixture for each test.
  const platform::Platform running = platform::PlatformUtil::CurrentPlatform();
};

TEST_F(CryptsRoster, ListsTheNewestFirstWithoutReorderingTheLog) {
  // The figures expected below come from Oldest's three games: best 30, average 59 / 3 = 19.67
  // shown as 19, two victories and one loss. Artifacts are the ones in the arrays, 1 + 0 + 4 = 5;
  // the middle game has no array at all, and the other two differ in length.
  const std::string log = R"({"players": [
      {"playerName": "Oldest", "games": [{"gameID": 0, "chapter": 1, "playerScore": 12, "victorious": true, "artifacts": [1]},
                                         {"gameID": 0, "chapter": 2, "playerScore": 30, "victorious": false, "died": true,
                                          "meepleColor": 9, "status": "Died"},
                                         {"gameID": 0, "chapter": 5, "playerScore": 17, "victorious": true, "gems": 3,
                                          "artifacts": [0, 0, 0, 0, 1, 1, 0, 1, 1], "meepleColor": -2}]},
      {"playerName": "Newest", "games": []}]})";
  Write(ScoreFile(), log);
  Enter();
  // The second opening would show the players the wrong way round if the first had reversed the
  // stored list in place.
  for (int opening = 0; opening < 2; ++opening) {
    OpenRoster();
    const std::vector<std::string> texts = Texts();
    // A name that is not shown gives the index past the end, so a missing Newest fails the
    // comparison.
    const auto at = [&texts](const char* name) { return std::ranges::find(texts, name) - texts.begin(); };
    EXPECT_LT(at("Newest"), at("Oldest"));
    ClickOn("Oldest");
    WaitFor("Best score: 30");
    EXPECT_TRUE(Shows("Average score: 19"));
    EXPECT_TRUE(Shows("Games played: 3"));
    EXPECT_TRUE(Shows("Victories: 2"));
    EXPECT_TRUE(Shows("Lost: 1"));
    EXPECT_TRUE(Shows("Artifacts found: 5"));

    // Colours and flags that the screen does not have are passed over.
    ClickOn("All games");
    WaitFor("1 of 3");
    // The arrows wrap at both ends: back from 1 leads to 3, and on from 3 leads to 1. With the
    // step to 2, each of the three games has been displayed, odd colours included.
    ClickOn("/Previous");
    WaitFor("3 of 3");
    EXPECT_TRUE(Shows("-"));  // chapter 5 counts gems only
    ClickOn("/Next");
    WaitFor("1 of 3");
    ClickOn("/Next");
    WaitFor("2 of 3");
    RunSeconds(0.5);
    Press(KeyCode::Escape);
    RunSeconds(0.5);
    Press(KeyCode::Escape);
    WaitFor("Play the campaign");
  }
  // Starting a campaign adds to the log and saves it, so the file now reveals the order held in
  // memory: Oldest still at 0, Newest at 1, Third at 2.
  Data().StartNewCampaign("Third");
  EXPECT_EQ(Read(ScoreFile())["players"][0]["playerName"], "Oldest");
  EXPECT_EQ(Read(ScoreFile())["players"][2]["playerName"], "Third");
}

TEST_F(CryptsRoster, TheKeysAndThePadStartOnTheNewestPlayerAndGoDownToAllGames) {
  Write(ScoreFile(), R"({"players": [{"playerName": "Oldest", "games": [{"gameID": 0, "chapter": 1}]},
                                     {"playerName": "Newest", "games": []}]})");
  // Gives the player's name for a roster row, the object's own name for anything else, and an
  // empty string when nothing is selected.
  const auto selected = []() -> std::string {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    if (!object) return "";
    const Ref<CryptsRosterRow> row = object->GetComponent<CryptsRosterRow>();
    return row ? row->data.playerName : object->Name();
  };
  for (const auto& [first, down] :
       {std::pair(KeyCode::PadNorth, KeyCode::PadDown), std::pair(KeyCode::Tab, KeyCode::DownArrow)}) {
    SCOPED_TRACE(static_cast<int>(first));
    // Each pair of keys needs a fresh start, since the selection left by the pad would otherwise
    // be there for the keyboard. The log written above serves both rounds.
    Relaunch();
    Enter();
    OpenRoster();
    // The first press shows the selection, on the first row rather than on the arrow back.
    RunSeconds(1);
    Press(first);
    EXPECT_EQ(selected(), "Newest");
    // Down from the last row leads to All games, at the far side below the rows.
    for (int press = 0; press < 2; ++press) {
      // Two presses are needed for two players: Newest to Oldest, then Oldest to the button.
      RunSeconds(0.5);
      Press(down);
    }
    EXPECT_EQ(selected(), "CRPT.roster.allgames");
  }
}

TEST_F(CryptsRoster, HidesTheLandingThatItOpensOverUntilItIsLeft) {
  Enter();
  OpenRoster();
  RunSeconds(1);
  EXPECT_FALSE(Shows("Play the campaign"));
  Press(KeyCode::Escape);
  WaitFor("Play the campaign");
}

TEST_F(CryptsRoster, ThePaneBesideTheListAsksForAPlayerWhileItShowsNothingElse) {
  Write(ScoreFile(),
        R"({"players": [{"playerName": "Ada", "games": [{"gameID": 0, "chapter": 1, "playerScore": 8}]}]})");
  Enter();
  OpenRoster();
  EXPECT_TRUE(Shows(kChoose));
  ClickOn("Ada");
  WaitFor("Best score: 8");
  EXPECT_FALSE(Shows(kChoose));
  RunSeconds(0.5);
  // With a player open, Escape closes only the figures; the roster itself stays, and its prompt
  // returns.
  Press(KeyCode::Escape);
  WaitFor(kChoose);
  ClickOn("All games");
  WaitFor("1 of 1");
  EXPECT_FALSE(Shows(kChoose));
}

TEST_F(CryptsRoster, APlayerChosenWhileAllGamesAreOpenTakesThePaneInTheirPlace) {
  // One game from each of two players, so "1 of 2" can only be the list of all games and never one
  // player's own.
  Write(ScoreFile(),
        R"({"players": [{"playerName": "Ada", "games": [{"gameID": 0, "chapter": 1, "playerScore": 8}]},
                                     {"playerName": "Bo", "games": [{"gameID": 1, "chapter": 1, "playerScore": 5}]}]})");
  Enter();
  OpenRoster();
  ClickOn("All games");
  WaitFor("1 of 2");
  ClickOn("Ada");
  WaitFor("Best score: 8");
  EXPECT_FALSE(Shows("1 of 2"));
  // One step back closes the player, and with it the pane.
  RunSeconds(0.5);
  Press(KeyCode::Escape);
  WaitFor(kChoose);
  EXPECT_FALSE(Shows("1 of 2"));
  ClickOn("All games");
  WaitFor("1 of 2");
  // Opening all games again must not bring back the figures closed a step earlier.
  EXPECT_FALSE(Shows("Best score: 8"));
}

// A player's figures, once closed, leave the whole pane to all games, which read down from its top.
TEST_F(CryptsRoster, AllGamesStandAtTheTopOfThePaneWhereAPlayersFiguresStoodBefore) {
  // The figures have to be opened first, because the test is about the room they might still take
  // up after closing.
  OpenOnePlayersFigures();
  ClickOn("All games");
  WaitFor("1 of 1");
  RunSeconds(0.5);
  const auto rect = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  const Rect row = rect(*runtime::FindObjectByPath("Player"));
  const Rect games = rect(*runtime::FindObjectByPath("AllGames"));
  // Max().y is the upper edge, as screen y grows upwards. The games must start level with the
  // player row, within one unit.
  EXPECT_NEAR(games.Max().y, row.Max().y, 1);
}

TEST_F(CryptsRoster, APlayersFiguresStandInTwoColumnsAndTheirArtifactsInOneRowEvenOnAPhone) {
  OnAPhone();
  OpenOnePlayersFigures();
  RunFrames(2);
  const auto top = [](const Ref<runtime::Label>& label) {
    return runtime::RectTransform::Of(label->sceneObject())->ScreenRect().Max().y;
  };
  const auto views = runtime::FindComponentsOfType<CryptsRosterPlayerView>();
  // Stops the test here if the view is absent, as front() on an empty result is undefined.
  ASSERT_EQ(views.size(), 1U);
  const CryptsRosterPlayerView& player = *views.front();
  // Equal tops mean the same line, so each pair checked here stands side by side, one label in
  // each column.
  EXPECT_NEAR(top(player.gamesPlayedLabel), top(player.averageScoreLabel), 1);
  EXPECT_NEAR(top(player.highestScoreLabel), top(player.artifactsCollectedLabel), 1);
  for (const Ref<runtime::Label>& count : player.artifactsIndividualLabels)
    EXPECT_NEAR(top(count), top(player.artifactsIndividualLabels.front()), 1);
}

// On a phone a game is taller than the pane: it scrolls there, and the buttons below stay on the screen.
TEST_F(CryptsRoster, AllGamesKeepTheButtonsBelowThemOnAPhonesScreen) {
  OnAPhone();
  Write(ScoreFile(), R"({"players": [{"playerName": "Ada", "games": [{"gameID": 0, "chapter": 5,
      "playerScore": 8, "gems": 2, "artifacts": [1, 0, 0, 0, 0, 1, 0]}]}]})");
  Enter();
  OpenRoster();
  ClickOn("All games");
  WaitFor("1 of 1");
  RunSeconds(0.5);
  const auto button = drive::FindTargets("All games");
  ASSERT_FALSE(button.empty());
  // The rectangle's y is its lower edge, and 0 is the bottom of the screen; a negative value would
  // mean the button is partly cut off.
  EXPECT_GE(runtime::RectTransform::Of(*button.front())->ScreenRect().y, 0);
}

TEST_F(CryptsRoster, AnEmptyLogSaysSoAndOffersNoGames) {
  // No log is written here, so the roster opens without players.
  Enter();
  ClickOn("Roster");
  WaitFor("No one has played yet.");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows(kChoose));
  EXPECT_THROW(ClickOn("All games"), std::exception);  // switched off
  EXPECT_FALSE(Shows("1 of"));
  // One Escape is enough to reach the landing, since the pane has nothing open to close first.
  Press(KeyCode::Escape);
  WaitFor("Play the campaign");
}

}  // namespace
}  // namespace crypts
