#include "companions/tamarind/prompts/behaviours.h"
#include "companions/tamarind/prompts/landing_behaviours.h"
#include "companions/tamarind/prompts/score_behaviours.h"
#include "companions/tamarind/scoring/score_sheet.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/screen.h"
#include "runtime/scene/world.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/button.h"
#include "screen_query/screen_query.h"
#include "support/stopped_writes.h"
#include "tamarind/tamarind_test.h"

namespace {

using namespace tamarind;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::Not;

class TamarindFlows : public TamarindTest {
 protected:
  TamarindFlows() { Enter(); }

  void StartCampaign(std::string_view name) {
    StartCampaignNamed(name);
    WaitFor("Chapter 1");
  }

  /// From the landing, up to the press of Start.
  void StartCampaignNamed(std::string_view name) {
    ClickOn("Play the campaign");
    ClickOn("New campaign");
    ClickOn("Name of the campaign");
    Type(std::string(name));
    ClickOn("Start");
  }

  static void LogTwoGamesOfAnn() {
    Scores().AddPlayer("Ann");
    for (int game = 0; game < 2; ++game) {
      Scores().StartNewGame(1);
      Scores().PlayerScores()[0].playerName = "Ann";
      Scores().AddStandaloneGame();
    }
  }

  /// Ann's two games, as the player logs show them from the landing.
  void OpenAnnsTwoGames() {
    LogTwoGamesOfAnn();
    ClickOn("Player logs");
    ClickOn("All games");
    WaitFor("Game 1 of 2");
  }

  /// From the landing: a game for two, and three horseshoes left to its first player.
  void ScoreHorseshoesOfTwo() {
    ClickOn("Score a game");
    ClickOn("/Players2");
    ClickOn("/EnterHorseshoes");
    EnterNumber("3");
    EnterNumber("0");
  }

  /// On a sheet for two: Ann and Bo named, as new players, from the first row down.
  void NameAnnAndBo() {
    ClickOn("/ChoosePlayer0");
    for (const std::string name : {"Ann", "Bo"}) {
      ClickOn("/NewPlayer");
      Type(name);
      ClickOn("Add");
      ClickOn(name);
      ClickOn("/Choose");
    }
  }

  /// From the landing: a game for two, choosing its first player.
  void ChooseTheFirstOfTwoPlayers() {
    ClickOn("Score a game");
    ClickOn("/Players2");
    ClickOn("/ChoosePlayer0");
  }

  /// Answers the board's pop-ups as the table would, with wins, until the target shows.
  void PlayUntil(std::string_view target) {
    static constexpr std::string_view kAnswers[] = {"We won",     "Begin the next year", "On to the scores",
                                                    "Leave them", "Next round",          "Continue",
                                                    "OK",         "Bottom/Tussle",       "Bottom/Cactus"};
    for (int step = 0; step < 400 && !Shows(target); ++step) {
      // Lets the last answer's screen close first.
      RunFrames(30);
      if (Shows(target)) break;
      for (const std::string_view answer : kAnswers) {
        if (Shows(answer)) {
          // A screen that is on its way out shows, but takes no clicks.
          try {
            ClickOn(answer);
          } catch (const std::exception&) {
          }
          break;
        }
      }
    }
    WaitFor(target);
  }

  /// Presses the pad's buttons in turn, each once the screen in front has come to rest.
  void EnterNumber(std::string_view value) {
    ClickOn("/Value");
    Type(std::string(value));
    ClickOn("/Confirm");
  }

  /// From the campaign-ready screen of a new campaign: its first chapter played up to its score sheet.
  void PlayTheFirstChapterToItsScores() {
    ClickOn("Play");
    for (const std::string_view page : {"Millbrook", "Setting up the table", "Playing with the app",
                                        "Dust on the Road", "Set up the Millbrook board"}) {
      WaitFor(page);
      ClickOn("Continue");
    }
    ClickOn("Got it");
    PlayUntil("Points scored at the end of year 4.");
  }

  /// The campaign's score sheet asks for each category in turn.
  void ScoreTheChapter() {
    EnterNumber("12");  // End of year 4
    EnterNumber("2");   // Horseshoes
    ScoreTheChapterFromItsBuildings();
  }

  void ScoreTheChapterFromItsBuildings() {
    EnterTheChapterFromItsBuildings();
    ClickOn("Finish");
  }

  void EnterTheChapterFromItsBuildings() {
    EnterNumber("20");  // Buildings
    EnterNumber("3");   // Tombstones
    ClickOn("/Add0");
    ClickOn("/Add0");
    ClickOn("/Add0");
    ClickOn("/Confirm");  // Aces
    ClickOn("/Mining10");
    ClickOn("/Confirm");
    ClickOn("/First");
    Type("4");
    ClickOn("/Second");
    Type("5");
    ClickOn("/Confirm");
  }
};

TEST_F(TamarindFlows, LeadsANewCampaignThroughItsFirstChapter) {
  ClickOn("Play the campaign");
  for (const std::string& name : {std::string("../x"), std::string(101, 'w')}) {
    ClickOn("New campaign");
    ClickOn("Name of the campaign");
    Type(name);
    ClickOn("Start");
    WaitFor("Choose another name");
    // The message tells each rule that a name can break.
    EXPECT_TRUE(Shows("at most 100 bytes long")) << name;
    ClickOn("OK");
    ClickOn("Cancel");
    WaitUntilGone("Name of the campaign");
  }
  EXPECT_FALSE(std::filesystem::exists(DataFile("savedgames/x")));
  ClickOn("New campaign");
  ClickOn("Name of the campaign");
  Type("First");
  ClickOn("Start");
  WaitFor("Chapter 1");
  const runtime::JsonValue created = Read(CampaignFile("First"));
  EXPECT_EQ(created.at("campaignID").get<std::string>().size(), 36U);

  PlayTheFirstChapterToItsScores();
  const runtime::JsonValue played = Read(CampaignFile("First")).at("chapters").at(0);
  EXPECT_EQ(played.at("currentRound"), 8);
  EXPECT_EQ(played.at("drawnBanditCards").size(), 7U);

  ScoreTheChapter();
  WaitFor("Chapter complete");
  const runtime::JsonValue scored = Read(CampaignFile("First"));
  EXPECT_FALSE(scored.at("chapters").at(0).at("earnedTitle").get<std::string>().empty());
  const runtime::JsonValue game = Read(ScoreFile()).at("players").at(0).at("games").at(0);
  EXPECT_EQ(game.at("chapter"), 1);
  EXPECT_EQ(game.at("campaignID"), scored.at("campaignID"));
  EXPECT_EQ(game.at("playerScores").at(0).at("horseshoes"), -2);
  EXPECT_EQ(game.at("playerScores").at(0).at("tombstones"), 6);

  EXPECT_THAT(MainButtons(), ElementsAre("Next chapter"));
  ClickOn("Next chapter");
  WaitFor("Chapter 2");
  EXPECT_EQ(Read(CampaignFile("First")).at("chapters").size(), 2U);
}

TEST_F(TamarindFlows, TheKeysBeginOnEachStepIntoANewCampaign) {
  RunSeconds(0.5);
  Press(KeyCode::Tab);
  EXPECT_EQ(Selected(), "TMD.landing.play");
  Press(KeyCode::Return);
  WaitFor("Campaigns");
  RunSeconds(0.5);
  EXPECT_EQ(Selected(), "TMD.saveselect.new");
  Press(KeyCode::Return);
  WaitFor("Name of the campaign");
  RunSeconds(0.5);
  Type("Keys");
  Press(KeyCode::Return);
  WaitFor("Chapter 1");
  RunSeconds(0.5);
  // Not the close button, nor Resign beside it.
  EXPECT_EQ(Selected(), "Play");
  Press(KeyCode::Return);
  WaitFor("Millbrook");
  RunSeconds(0.5);
  EXPECT_EQ(Selected(), "Continue");
}

TEST_F(TamarindFlows, DownFromANewCampaignsNameLeadsToStartOrToCancelWhileItWaitsForAName) {
  using enum runtime::KeyCode;
  ClickOn("Play the campaign");
  ClickOn("New campaign");
  ClickOn("Name of the campaign");
  // Its first press wakes the pad, on the name; Cancel lies straight below it, and Start beside Cancel.
  Pad({PadNorth, PadDown});
  ASSERT_EQ(Selected(), "generic.cancel");
  Pad({PadUp});
  ASSERT_EQ(Selected(), "Name");
  Type("Pad");
  Pad({PadDown});
  ASSERT_EQ(Selected(), "Start");
  Pad({PadSouth});
  WaitFor("Chapter 1");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Pad")));
}

TEST_F(TamarindFlows, APadStartsOnTheFirstCampaignAndGoesDownFromTheLastToNewCampaign) {
  using enum runtime::KeyCode;
  for (const std::string name : {"Dusty", "Legend", "Mesa", "Trail"}) {
    Campaign().StartNewCampaign(name);
    Campaign().PersistGameInProgress();
  }
  ClickOn("Play the campaign");
  WaitFor("Trail");
  const auto campaignAt = [](const Ref<SceneObject>& row) {
    const Ref<TMDListRow> view = row ? row->GetComponent<TMDListRow>() : nullptr;
    return view ? NameOf(view->data) : std::string();
  };
  const std::vector<Ref<SceneObject>> rows = runtime::FindComponentOfType<TMDSaveSelectPromptBehaviour>()
                                                 ->providerInstantiator->sceneObject()
                                                 .Children();
  ASSERT_EQ(rows.size(), 4U);
  const auto selected = [&] { return campaignAt(runtime::EventSystem::Current()->SelectedObject()); };
  // Its first press wakes the pad, on the first campaign to go on with rather than on New campaign.
  Pad({PadNorth});
  EXPECT_EQ(selected(), campaignAt(rows.front()));
  // The campaigns lie above, and New campaign to one side below them.
  Pad({PadDown, PadDown, PadDown});
  ASSERT_EQ(selected(), campaignAt(rows.back()));
  Pad({PadDown});
  EXPECT_EQ(Selected(), "TMD.saveselect.new");
}

TEST_F(TamarindFlows, KeepsAStandaloneScoreSheetToContinueLater) {
  ScoreHorseshoesOfTwo();
  ClickOn("/Back");
  WaitFor("Play the campaign");
  EXPECT_EQ(Read(ScoreFile()).at("gameInProgress").at("playerScores").at(0).at("horseshoes"), -3);

  Relaunch();
  Enter();
  ClickOn("Score a game");
  ClickOn("Continue it");
  WaitFor("Score sheet");
  NameAnnAndBo();
  for (const std::string_view category : {"EndOfYear4", "Buildings", "Tombstones", "Partners"}) {
    ClickOn("/Enter" + std::string(category));
    for (int row = 0; row < 2; ++row) {
      if (category == "Partners") {
        ClickOn("/First");
        Type("1");
        ClickOn("/Second");
        Type("1");
        ClickOn("/Confirm");
      } else {
        EnterNumber(row == 0 ? "5" : "4");
      }
    }
  }
  ClickOn("/EnterAces");
  ClickOn("/Confirm");
  ClickOn("/Confirm");
  ClickOn("/EnterMining");
  ClickOn("/Mining5");
  ClickOn("/Confirm");
  ClickOn("/Mining5");
  ClickOn("/Confirm");
  ClickOn("Finish");
  WaitFor("Final scores");
  const runtime::JsonValue log = Read(ScoreFile());
  EXPECT_FALSE(log.contains("gameInProgress"));
  ASSERT_EQ(log.at("players").size(), 2U);
  EXPECT_EQ(log.at("players").at(0).at("games").at(0).at("gameID"),
            log.at("players").at(1).at("games").at(0).at("gameID"));
}

TEST_F(TamarindFlows, AStandaloneScoreSheetKeepsEachScoreAsItIsEnteredThoughTheAppStopsOnIt) {
  ScoreHorseshoesOfTwo();
  WaitFor("-3");

  Relaunch();
  Enter();
  ClickOn("Score a game");
  ClickOn("Continue it");
  WaitFor("-3");
  EXPECT_EQ(Scores().PlayerScores().at(0).horseshoes, -3);
}

// The campaign file keeps the chapter's row as the sheet takes it, and the sheet of a campaign reopened
// after the app stopped on it asks only for the rest.
TEST_F(TamarindFlows, ACampaignScoreSheetKeepsEachScoreAsItIsEnteredThoughTheAppStopsOnIt) {
  StartCampaign("First");
  PlayTheFirstChapterToItsScores();
  EnterNumber("12");
  EnterNumber("2");
  WaitFor("Points of all the player's buildings.");
  EXPECT_EQ(Read(CampaignFile("First")).at("chapters").at(0).at("scoreInProgress").at("horseshoes"), -2);
  EXPECT_FALSE(Read(ScoreFile()).contains("gameInProgress")) << "a chapter is no game to continue";
  // The headings stand in one line, whether their column is in or still to come.
  const auto& sheet = *runtime::FindComponentOfType<TMDScoreEntryPromptBehaviour>();
  const auto heading = [&sheet](TMDScoringCategories category) {
    const Ref<SceneObject> cell =
        sheet.scoringCategoryButtons.at(static_cast<std::size_t>(category)).editButton->Parent()->Parent();
    return runtime::RectTransform::Of(cell->Child(0))->ScreenRect().y;
  };
  EXPECT_FLOAT_EQ(heading(TMDScoringCategories::Horseshoes), heading(TMDScoringCategories::Buildings));

  Relaunch();
  Enter();
  ClickOn("Play the campaign");
  ClickOn("First");
  ClickOn("/Play");
  PlayUntil("Points of all the player's buildings.");
  EXPECT_FALSE(Shows("Points scored at the end of year 4."));
  ScoreTheChapterFromItsBuildings();
  WaitFor("Chapter complete");
  const runtime::JsonValue row =
      Read(ScoreFile()).at("players").at(0).at("games").at(0).at("playerScores").at(0);
  EXPECT_EQ(row.at("endOfYear4Score"), 12);
  EXPECT_EQ(row.at("horseshoes"), -2);
  EXPECT_EQ(row.at("buildings"), 20);
  EXPECT_FALSE(Read(CampaignFile("First")).at("chapters").at(0).contains("scoreInProgress"));
}

// An app stopped between any two of the files that the end of a chapter's score sheet writes comes back to
// the chapter, scored or to be scored, and the log holds its game once.
TEST_F(TamarindFlows, AStopAtAnyMomentOfAChaptersScoringLogsItsGameOnce) {
  for (int kept = 0;; ++kept) {
    SCOPED_TRACE(testing::Message() << kept << " files written before the stop");
    const std::string name = "Stop" + std::to_string(kept);
    Relaunch();
    Enter();
    StartCampaign(name);
    PlayTheFirstChapterToItsScores();
    EnterNumber("12");
    EnterNumber("2");
    EnterTheChapterFromItsBuildings();
    // The sheet keeps its last category once that category's screen has gone.
    ASSERT_TRUE(RunUntil(
        [&name] {
          const auto kept = Read(CampaignFile(name)).at("chapters").at(0).at("scoreInProgress");
          return kept.at("partnerTotal") == 9;
        },
        2));
    const bool stopped = StopsAfter(kept, [this] {
      ClickOn("Finish");
      RunSeconds(1);
    });
    log.TakeErrors();

    Relaunch();
    Enter();
    ClickOn("Play the campaign");
    ClickOn(name);
    ClickOn("/Play");
    if (!RunUntil([] { return Shows("Chapter complete"); }, 3)) {
      PlayUntil("Finish");
      ClickOn("Finish");
      WaitFor("Chapter complete");
    }
    const runtime::JsonValue players = Read(ScoreFile()).at("players");
    const auto player = std::find_if(players.begin(), players.end(),
                                     [&name](const auto& entry) { return entry.at("playerName") == name; });
    ASSERT_NE(player, players.end());
    const runtime::JsonValue& games = player->at("games");
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games.at(0).at("chapter"), 1);
    EXPECT_EQ(games.at(0).at("playerScores").at(0).at("buildings"), 20);
    EXPECT_FALSE(Read(CampaignFile(name)).at("chapters").at(0).contains("scoreInProgress"));
    if (!stopped) break;
  }
}

TEST_F(TamarindFlows, EachScoreStandsUnderItsColumnAndTheColumnsShareTheWholeRow) {
  ScoreHorseshoesOfTwo();
  WaitFor("-3");
  const auto& sheet = *runtime::FindComponentOfType<TMDScoreEntryPromptBehaviour>();
  const Rect column =
      sheet.scoringCategoryButtons.at(1).editButton->GetComponent<runtime::RectTransform>()->ScreenRect();
  const runtime::Label& value = *sheet.playerScoreEntries.at(0)->horseshoesText;
  const Rect cell = value.rectTransform().ScreenRect();
  EXPECT_NEAR(cell.x + (cell.width / 2), column.x + (column.width / 2), 0.5F);
  EXPECT_EQ(value.Alignment(), runtime::TextAnchor::MiddleCenter);

  // The total ends where the row's padding begins, with no empty band after it.
  const TMDPlayerScoreEntry& entry = *sheet.playerScoreEntries.at(0);
  const Rect row = runtime::RectTransform::Of(entry.sceneObject())->ScreenRect();
  const Rect total = entry.totalScoreText->rectTransform().ScreenRect();
  EXPECT_NEAR((row.x + row.width - (total.x + total.width)) / (runtime::Screen::Size().x / 1280), 6, 1);
}

TEST_F(TamarindFlows, APadAloneEntersTheScores) {
  using enum runtime::KeyCode;
  // Its first press wakes the pad; then Score a game, two players, and the horseshoes of the first.
  Pad({PadNorth, PadDown, PadSouth, PadRight, PadSouth, PadRight, PadSouth});
  WaitFor("How many horseshoes");
  ASSERT_EQ(Selected(), "Value");
  // A count goes no lower than nothing.
  Pad({PadSouth, PadDown, PadUp, PadUp, PadUp, PadSouth, PadRight, PadSouth});
  WaitFor("-3");
  // Down from the field reaches Confirm, although it lies to the right.
  Pad({PadSouth, PadRight, PadSouth, PadDown, PadSouth});
  WaitFor("-10");
  EXPECT_EQ(Scores().PlayerScores().at(0).horseshoes, -3);
  EXPECT_EQ(Scores().PlayerScores().at(1).horseshoes, -10);
}

TEST_F(TamarindFlows, APadChoosesTheMiningPointsAndGoesDownToConfirm) {
  using enum runtime::KeyCode;
  ClickOn("Score a game");
  ClickOn("/Players1");
  ClickOn("/EnterMining");
  WaitFor("The points of the player's mine track.");
  // Its first press wakes the pad, on the first of the points; Confirm lies to the right below them.
  Pad({PadNorth, PadRight, PadSouth, PadDown});
  EXPECT_EQ(Selected(), "Confirm");
  Pad({PadSouth});
  WaitUntilGone("/EnterMining");
  EXPECT_EQ(Scores().PlayerScores().at(0).mining, 2);
}

TEST_F(TamarindFlows, APadChoosesAPlayerAndStaysOnItsRowOnToChoose) {
  using enum runtime::KeyCode;
  Scores().AddPlayer("Bob");
  ChooseTheFirstOfTwoPlayers();
  WaitFor("Bob");
  // Its first press wakes the pad; Bob's row lies below the name.
  Pad({PadNorth});
  for (int press = 0; press < 3 && Selected() != "Player"; ++press)
    Pad({PadDown});
  ASSERT_EQ(Selected(), "Player");
  // Choosing again makes the rows anew; the pad stays on the one chosen, and Down leads to Choose.
  Pad({PadSouth});
  EXPECT_EQ(Selected(), "Player");
  Pad({PadDown});
  EXPECT_EQ(Selected(), "Choose");
}

TEST_F(TamarindFlows, APadBeginsTheSheetOnACategoryToEnterAndReachesFinishByDown) {
  using enum runtime::KeyCode;
  ClickOn("Score a game");
  ClickOn("/Players1");
  WaitFor("Score sheet");
  // Its first press wakes the pad, on the first category rather than on the arrow back.
  Pad({PadNorth});
  EXPECT_EQ(Selected(), "EnterEndOfYear4");

  for (const std::string_view category : {"EndOfYear4", "Horseshoes", "Tombstones"}) {
    ClickOn("/Enter" + std::string(category));
    EnterNumber("2");
  }
  ClickOn("/EnterAces");
  ClickOn("/Confirm");
  ClickOn("/EnterMining");
  ClickOn("/Mining5");
  ClickOn("/Confirm");
  ClickOn("/EnterPartners");
  for (const std::string_view field : {"/First", "/Second"}) {
    ClickOn(field);
    Type("1");
  }
  ClickOn("/Confirm");
  // The last category waits for the pad, which enters it and so comes to Finish.
  Pad({PadNorth});
  ASSERT_EQ(Selected(), "EnterBuildings");
  Pad({PadSouth});
  ASSERT_EQ(Selected(), "Value");
  Pad({PadSouth, PadUp, PadSouth, PadDown, PadSouth});
  WaitUntilGone("/EnterBuildings");
  RunSeconds(0.5);
  EXPECT_EQ(Scores().PlayerScores().at(0).buildings, 1);
  EXPECT_EQ(Selected(), "Finish");
  // Down leads from the first category to the player's name, and from there to Finish far to the right.
  Pad({PadUp});
  for (int press = 0; press < kCategoryCount && Selected() != "EditEndOfYear4"; ++press)
    Pad({PadLeft});
  Pad({PadDown});
  ASSERT_EQ(Selected(), "ChoosePlayer0");
  Pad({PadDown});
  EXPECT_EQ(Selected(), "Finish");
}

// An empty log says so, in place of a blank page, and makes way for the players once a game is scored.
TEST_F(TamarindFlows, ThePlayerLogsSayWhenNobodyIsInThem) {
  const std::string none = L::LT("TMD.playerlogs.none");
  ClickOn("Player logs");
  WaitFor(none);
  ClickOn("/Back");
  LogTwoGamesOfAnn();
  ClickOn("Player logs");
  WaitFor("Ann");
  EXPECT_FALSE(Shows(none));
}

TEST_F(TamarindFlows, AFinishedGamesFiguresStandUnderTheirHeadingsAcrossThePage) {
  OpenAnnsTwoGames();
  RunSeconds(0.5);
  const auto& games = *runtime::FindComponentOfType<TMDCompletedGamesPromptBehaviour>();
  const TMDCompletedGameScoreEntry& entry = *games.playerScoreEntries.at(0);
  const Rect row = runtime::RectTransform::Of(entry.sceneObject())->ScreenRect();
  const Rect total = entry.totalScoreText->rectTransform().ScreenRect();
  const Rect heading = runtime::RectTransform::Of(*drive::FindTargets("Total").at(0))->ScreenRect();
  EXPECT_NEAR(total.x + (total.width / 2), heading.x + (heading.width / 2), 0.5F);
  // The rows reach the page's margin, as on the score sheet.
  const float width = runtime::Screen::Size().x;
  EXPECT_NEAR((width - (row.x + row.width)) / (width / 1280), theme::kPageMargin, 1);
}

TEST_F(TamarindFlows, APadWalksFromThePlayerLogsThroughAPlayersGamesAndOut) {
  using enum runtime::KeyCode;
  LogTwoGamesOfAnn();
  ClickOn("Player logs");
  WaitFor("Ann");
  // Its first press wakes the pad, on the screen's button rather than on the arrow back.
  Pad({PadNorth});
  EXPECT_EQ(Selected(), "AllGames");
  Pad({PadUp});
  ASSERT_EQ(Selected(), "PlayerLog");
  Pad({PadSouth});
  WaitFor("Games played");
  Pad({});
  EXPECT_EQ(Selected(), "CompletedGames");
  Pad({PadSouth});
  WaitFor("Completed games");
  RunSeconds(0.5);
  EXPECT_EQ(Selected(), "PageForward");
  // Paging on to the last game switches the arrow off, and hands the pad on to Close.
  Pad({PadSouth});
  WaitFor("Game 2 of 2");
  RunSeconds(0.5);
  EXPECT_EQ(Selected(), "TMD.page.close");
  // Down from the pages leads to Close, which lies far to the right below them.
  Pad({PadLeft});
  ASSERT_EQ(Selected(), "PageBack");
  Pad({PadDown});
  EXPECT_EQ(Selected(), "TMD.page.close");
  Pad({PadSouth});
  WaitUntilGone("Completed games");
  WaitFor("All games");
}

TEST_F(TamarindFlows, APadGoesUpFromCloseToThePagesOfTheGames) {
  using enum runtime::KeyCode;
  OpenAnnsTwoGames();
  // Its first press wakes the pad on the next game; Close lies far to the right below the pages.
  Pad({PadNorth, PadDown});
  ASSERT_EQ(Selected(), "TMD.page.close");
  Pad({PadUp});
  EXPECT_EQ(Selected(), "PageForward");
  // On the last game the arrow on is off, and Close, where the pad has gone, leads up to the arrow back.
  Pad({PadSouth});
  WaitFor("Game 2 of 2");
  RunSeconds(0.5);
  ASSERT_EQ(Selected(), "TMD.page.close");
  Pad({PadUp});
  EXPECT_EQ(Selected(), "PageBack");
}

TEST_F(TamarindFlows, TheGamesPageOnWithoutMovingTheArrowOn) {
  OpenAnnsTwoGames();
  // Once the page has come in.
  RunSeconds(1);
  const auto arrowOn = [] { return Spot(*drive::FindTargets("/PageForward").at(0)).point; };
  const Vector2 before = arrowOn();
  ClickOn("/PageForward");
  WaitFor("Game 2 of 2");
  EXPECT_FLOAT_EQ(arrowOn().x, before.x);
  EXPECT_FLOAT_EQ(arrowOn().y, before.y);
}

TEST_F(TamarindFlows, APadBeginsTheAcesOnTheFirstRowsAddAndGoesDownFromTheGridToClear) {
  using enum runtime::KeyCode;
  ClickOn("Aces calculator");
  WaitFor("Mark each ace");
  // Its first press wakes the pad, on adding an ace rather than on the cross.
  Pad({PadNorth});
  EXPECT_EQ(Selected(), "Add0");
  Pad({PadDown, PadDown, PadDown, PadSouth, PadSouth, PadSouth});
  WaitFor("6");
  // The calculator's only button lies far to the right below the grid.
  Pad({PadDown});
  EXPECT_EQ(Selected(), "Clear");
  Pad({PadSouth});
  WaitUntilGone("6");
}

TEST_F(TamarindFlows, TheKeysAndThePadReachThePlayersOfRowsMadeAnew) {
  using enum runtime::KeyCode;
  const auto selectedPlayer = [] {
    const Ref<SceneObject> object = runtime::EventSystem::Current()->SelectedObject();
    const Ref<TMDListRow> row = object ? object->GetComponent<TMDListRow>() : nullptr;
    return row ? NameOf(row->data) : "";
  };
  Scores().AddPlayer("Ann");
  ChooseTheFirstOfTwoPlayers();
  WaitFor("Ann");
  RunSeconds(0.5);
  Type("Cy");
  Press(Return);
  WaitFor("Cy");
  // Adding a player makes the rows anew; Add, after the field, waits for another name.
  Press(Tab);
  EXPECT_EQ(selectedPlayer(), "Ann");
  // Choosing makes them anew again, and the pad goes on to the next.
  Pad({PadNorth, PadSouth, PadDown});
  EXPECT_EQ(selectedPlayer(), "Cy");
}

TEST_F(TamarindFlows, ThePlayerChoiceSaysHowToAddSomebodyWhileItOffersNobody) {
  ChooseTheFirstOfTwoPlayers();
  WaitFor("Nobody else is in the score log yet.");
  ClickOn("/NewPlayer");
  Type("Ann");
  ClickOn("Add");
  WaitFor("Ann");
  EXPECT_FALSE(Shows("Nobody else is in the score log yet."));
}

TEST_F(TamarindFlows, NamesANewPlayerWithoutTheSpacesAroundTheName) {
  ChooseTheFirstOfTwoPlayers();
  ClickOn("/NewPlayer");
  Type("  Bob ");
  ClickOn("Add");
  WaitFor("Bob");
  ASSERT_EQ(Scores().GetAllPlayers().size(), 1U);
  EXPECT_EQ(Scores().GetAllPlayers().front().playerName, "Bob");

  ClickOn("/NewPlayer");
  Type("Bob ");
  ClickOn("Add");
  WaitFor("Choose another name");
  // Player names may hold the characters that campaign names may not, so the message leaves them out.
  EXPECT_TRUE(Shows("A player of that name is already on the list."));
  EXPECT_FALSE(Shows("may hold no"));
  EXPECT_EQ(Scores().GetAllPlayers().size(), 1U);
}

// As around a player's name, spaces around a campaign's are no part of it: a name of spaces alone begins no
// campaign, one listed without a name, and " Kit " begins Kit.
TEST_F(TamarindFlows, NamesANewCampaignWithoutTheSpacesAroundTheName) {
  ClickOn("Play the campaign");
  ClickOn("New campaign");
  ClickOn("Name of the campaign");
  Type("   ");
  RunFrames(2);
  EXPECT_FALSE(runtime::FindObjectByPath("Buttons/Start")->GetComponent<runtime::Button>()->Interactable());
  // Nor does the field's own Enter begin it.
  Press(KeyCode::Return);
  RunSeconds(1);
  EXPECT_TRUE(std::filesystem::is_empty(CampaignFile("").parent_path()));
  ClickOn("Cancel");
  WaitUntilGone("Name of the campaign");

  ClickOn("New campaign");
  ClickOn("Name of the campaign");
  Type(" Kit ");
  ClickOn("Start");
  WaitFor("Chapter 1");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Kit")));
  EXPECT_TRUE(Shows("Kit"));
  EXPECT_EQ(Scores().GetAllPlayers().back().playerName, "Kit");
}

TEST_F(TamarindFlows, EndsTheLastChapterOnTheCertificateAndKeepsIt) {
  const std::string chapters = R"({"chapterNumber": 5, "currentRound": 8, "earnedTitle": "Marshal"},
      {"chapterNumber": 6, "currentRound": 8, "completedEvents": ["EV_6_02"], "earnedTitle": "Ranger"})";
  Write(CampaignFile("Done"), R"({"playerName": "Done", "campaignID": "0f8fad5b-d9cb-469f-a165-70867728950e",
      "chapters": [)" + chapters + "]}");
  Write(CampaignFile("Open"), R"({"playerName": "Open", "campaignID": "1f8fad5b-d9cb-469f-a165-70867728950e",
      "chapters": [{"chapterNumber": 2, "currentRound": 3}]})");
  ClickOn("Play the campaign");
  ClickOn("Done");
  ClickOn("Play");
  WaitFor("Complete the campaign");
  EXPECT_FALSE(Shows("Next chapter"));
  EXPECT_THAT(MainButtons(), ElementsAre("Complete the campaign"));
  // With no next chapter, the pad's first press wakes it on completing the campaign rather than on playing
  // the chapter again.
  Pad({KeyCode::PadNorth});
  EXPECT_EQ(Selected(), "CompleteCampaign");
  ClickOn("Complete the campaign");
  WaitFor("This certificate is presented to");
  const runtime::JsonValue graded = Read(CampaignFile("Done"));
  EXPECT_EQ(graded.at("campaignGrade"), "B");
  ClickOn("Continue");
  WaitFor("After the Last Spike");
  ClickOn("Continue");
  WaitFor("The campaign is complete");
  ClickOn("Continue");

  ClickOn("Play the campaign");
  WaitFor("Open");
  ClickOn("Done");
  WaitFor("View certificate");
  ClickOn("View certificate");
  WaitFor("Grade B");
  EXPECT_TRUE(Shows(graded.at("gradeTitle").get<std::string>() == "TMD.gradetitle.b0"
                        ? "Terror of the Crowe Gang"
                        : "The Ridge Rider"));
  EXPECT_EQ(Read(CampaignFile("Done")).at("gradeTitle"), graded.at("gradeTitle"));
}

// A chapter left on its end reopens there, with its title. Play it again begins the same chapter afresh, its
// title cleared; Main menu keeps the next chapter, whose story the next Play begins with.
TEST_F(TamarindFlows, AChaptersEndReopensOnItsTitleAndKeepsTheChapterThatItLeadsTo) {
  const std::string file = R"({"playerName": "Ends", "campaignID": "0f8fad5b-d9cb-469f-a165-70867728950e",
      "chapters": [{"chapterNumber": 1, "currentRound": 8, "earnedTitle": "Ranger"},
                   {"chapterNumber": 2, "currentRound": 8, "bandits": 5, "completedEvents": ["EV_2_01"],
                    "earnedTitle": "Deputy"}]})";
  struct Case {
    std::string answer, next;
    int chapter;
    std::string titleKept;
  };
  for (const Case& each :
       {Case{"Play it again", "/Resign", 2, ""}, {"Main menu", "Play the campaign", 3, "Deputy"}}) {
    SCOPED_TRACE(each.answer);
    Write(CampaignFile("Ends"), file);
    ClickOn("Play the campaign");
    ClickOn("Ends");
    ClickOn("Play");
    WaitFor("Chapter complete");
    EXPECT_TRUE(Shows("Deputy"));
    ClickOn(each.answer);
    WaitFor(each.next);
    const runtime::JsonValue chapters = Read(CampaignFile("Ends")).at("chapters");
    ASSERT_EQ(chapters.size(), static_cast<std::size_t>(each.chapter));
    EXPECT_EQ(chapters.at(0).at("earnedTitle"), "Ranger");
    EXPECT_EQ(chapters.at(1).at("earnedTitle"), each.titleKept);
    const runtime::JsonValue& live = chapters.back();
    EXPECT_EQ(live.at("chapterNumber"), each.chapter);
    EXPECT_EQ(live.at("currentRound"), 1);
    EXPECT_EQ(live.at("bandits"), 1);
    EXPECT_TRUE(live.at("completedEvents").empty());
    // From the campaign's own screen back to the landing.
    if (each.next == "/Resign") Through({"/Back", "/Back"});
  }
  ClickOn("Play the campaign");
  ClickOn("Ends");
  ClickOn("Play");
  WaitFor("Riders from the Hills");
}

// The board's Restart begins the chapter again in the file. Resign asks first, and once confirmed deletes the
// campaign, which the list then no longer holds.
TEST_F(TamarindFlows, RestartBeginsTheChapterAgainAndResignDeletesTheCampaign) {
  Write(CampaignFile("Gone"), R"({"playerName": "Gone", "chapters": [{"chapterNumber": 2, "currentRound": 5,
      "bandits": 4, "cows": 2, "completedEvents": ["EV_2_01"], "eventChoices": {"EV_2_01": [1]}}]})");
  ClickOn("Play the campaign");
  ClickOn("Gone");
  ClickOn("Play");
  ClickOn("Top/Menu");
  ClickOn("Restart the chapter");
  WaitFor("/Resign");
  const runtime::JsonValue live = Read(CampaignFile("Gone")).at("chapters").back();
  EXPECT_EQ(live.at("currentRound"), 1);
  EXPECT_EQ(live.at("bandits"), 1);
  EXPECT_EQ(live.at("cows"), 0);
  EXPECT_TRUE(live.at("completedEvents").empty());
  EXPECT_TRUE(live.at("eventChoices").empty());

  ClickOn("/Resign");
  ClickOn("No");
  WaitUntilGone("Give up this campaign?");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Gone")));
  ClickOn("/Resign");
  ClickOn("Yes");
  WaitFor("New campaign");
  EXPECT_FALSE(Shows("Gone"));
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("Gone")));
}

// Play goes back into a chapter with rounds or events behind it, or to the result of one already scored, but
// opens one not begun on its set-up, and a graded campaign on its certificate: the first two say where Play
// leads, each in its own words, and the others say nothing of it.
TEST_F(TamarindFlows, BeforePlayAChapterUnderWayOrScoredSaysWherePlayLeads) {
  constexpr std::string_view kUnderWay = "This chapter is under way";
  constexpr std::string_view kScored = "This chapter has been scored";
  Write(CampaignFile("Open"),
        R"({"playerName": "Open", "chapters": [{"chapterNumber": 2, "currentRound": 3}]})");
  Write(CampaignFile("Scored"), R"({"playerName": "Scored",
      "chapters": [{"chapterNumber": 2, "currentRound": 8, "earnedTitle": "Deputy"}]})");
  Write(CampaignFile("Fresh"),
        R"({"playerName": "Fresh", "chapters": [{"chapterNumber": 2, "currentRound": 1}]})");
  Write(CampaignFile("Graded"), R"({"playerName": "Graded", "campaignGrade": "B",
      "chapters": [{"chapterNumber": 6, "currentRound": 8, "earnedTitle": "Ranger"}]})");
  for (const auto& [name, note] : {std::pair{"Open", kUnderWay},
                                   {"Scored", kScored},
                                   {"Fresh", std::string_view()},
                                   {"Graded", std::string_view()}}) {
    SCOPED_TRACE(name);
    ClickOn("Play the campaign");
    ClickOn(name);
    WaitFor("/Play");
    EXPECT_EQ(Shows(kUnderWay), note == kUnderWay);
    EXPECT_EQ(Shows(kScored), note == kScored);
    ClickOn("/Back");
    WaitFor("New campaign");
    ClickOn("/Back");
    WaitFor("Play the campaign");
  }
}

TEST_F(TamarindFlows, SaysSoWhileThereIsNoCampaign) {
  constexpr std::string_view kNone = "No campaign yet. Begin one to ride into Millbrook.";
  ClickOn("Play the campaign");
  WaitFor(kNone);
  ClickOn("/Back");
  WaitUntilGone(kNone);

  Write(CampaignFile("Kept"), R"({"playerName": "Kept", "chapters": [{"chapterNumber": 1}]})");
  ClickOn("Play the campaign");
  WaitFor("Kept");
  EXPECT_FALSE(Shows(kNone));
}

TEST_F(TamarindFlows, ReportsADamagedCampaignAndKeepsIt) {
  Write(CampaignFile("Broken"), R"({"playerName": "Broken", "chapters": [{"chapterNumber": 9}]})");
  Write(CampaignFile("Cut"), R"({"playerName": "Cut", "chap)");
  Write(CampaignFile("Endless"),
        R"({"playerName": "Endless", "chapters": [{"chapterNumber": 2, "currentRound": 99}]})");
  ClickOn("Play the campaign");
  ClickOn("Broken");
  WaitFor("Campaign unreadable");
  ClickOn("OK");
  for (const std::string_view name : {"Cut", "Endless"}) {
    ClickOn(name);
    WaitFor("Campaign unreadable");
    ClickOn("OK");
  }
  WaitFor("New campaign");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Broken")));
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Cut")));
}

// On a full disk a campaign cannot be begun nor a chapter kept: each refusal is logged, the board plays on,
// the way out of it comes back to the landing, and the files keep what they held.
TEST_F(TamarindFlows, AFullDiskKeepsWhatWasSavedAndLeavesAWayOn) {
  Write(CampaignFile("Kept"),
        R"({"playerName": "Kept", "chapters": [{"chapterNumber": 2, "currentRound": 3}]})");
  const std::string kept = runtime::ReadFile(CampaignFile("Kept"));
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  runtime::FailFileOperation(runtime::FileOperation::Write);

  StartCampaignNamed("Full");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), Not(testing::IsEmpty()));
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("Full")));

  ClickOn("Play the campaign");
  ClickOn("Kept");
  ClickOn("/Play");
  WaitFor("Top/Menu");
  EXPECT_THAT(log.TakeErrors(), Not(testing::IsEmpty()));
  ClickOn("Top/Menu");
  ClickOn("Save and quit");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), Not(testing::IsEmpty()));
  EXPECT_EQ(runtime::ReadFile(CampaignFile("Kept")), kept);
}

// On a full disk a standalone game still opens its sheet and takes every name and score, each refusal
// logged, and the game in progress that was kept before stays as it was.
TEST_F(TamarindFlows, AFullDiskStillScoresAStandaloneGameAndKeepsTheOneBefore) {
  ScoreHorseshoesOfTwo();
  WaitFor("-3");
  ClickOn("/Back");
  WaitFor("Play the campaign");
  const std::string kept = runtime::ReadFile(ScoreFile());
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  runtime::FailFileOperation(runtime::FileOperation::Write);

  ClickOn("Score a game");
  ClickOn("New game");
  ClickOn("/Players2");
  WaitFor("Score sheet");
  NameAnnAndBo();
  WaitFor("Bo");
  EXPECT_THAT(log.TakeErrors(), Not(testing::IsEmpty()));
  EXPECT_EQ(runtime::ReadFile(ScoreFile()), kept);
}

// Where the folders cannot be made, as where a file stands in place of one, the companion still opens, says
// so, and begins no campaign that it cannot keep.
TEST_F(TamarindFlows, FoldersThatCannotBeMadeAreReportedAndBeginNothing) {
  for (const char* folder : {"savedgames/tamarind", "scores/tamarind"}) {
    std::filesystem::remove_all(DataFile(folder));
    Write(DataFile(folder), "");
  }
  Relaunch();
  Enter();
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
  StartCampaignNamed("Nowhere");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), Not(testing::IsEmpty()));
  ClickOn("Play the campaign");
  WaitFor("No campaign yet. Begin one to ride into Millbrook.");
}

// Templates outlast the scene, so whatever a visit makes of them stays: a second visit must add none.
TEST_F(TamarindFlows, AnotherVisitLeavesNoMoreTemplatesBehind) {
  const int templates = runtime::World::Get().TemplateRoot().ChildCount();
  runtime::Scenes::LoadNow(LodgeScenes().Shelf);
  RunFrames(2);
  Enter();
  EXPECT_EQ(runtime::World::Get().TemplateRoot().ChildCount(), templates);
}

}  // namespace
