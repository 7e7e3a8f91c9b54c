#include <gmock/gmock.h>

#include "companions/barrowcrypts/crypts_prompt.h"
#include "companions/barrowcrypts/flows/chapter_flows.h"
#include "companions/barrowcrypts/prompts/campaign_prompts.h"
#include "companions/barrowcrypts/prompts/score_prompts.h"
#include "crypts_test.h"
#include "runtime/core/scope_exit.h"
#include "runtime/device/files.h"
#include "runtime/input/input_feed.h"
#include "runtime/ui/widgets/button.h"
#include "screen_query/screen_query.h"
#include "support/stopped_writes.h"

namespace crypts {
namespace {

using testing::ElementsAre;

/// A player at the table, from the landing screen on.
class CryptsPlay : public CryptsTest {
 protected:
  CryptsPlay() { Enter(); }

  void NewCampaign(const std::string& name) {
    ClickOn("Play the campaign");
    ClickOn("New campaign");
    ClickOn("Campaign name");
    Type(name);
    ClickOn("Begin");
  }

  void OpenCampaign(const std::string& name) {
    ClickOn("Play the campaign");
    ClickOn(name);
    WaitFor("Ready to descend");
  }

  /// From the chapter that a campaign opens on: the game ended by a death, on the score sheet.
  void DieAndCountTheScore() {
    ClickOn("Play");
    ClickOn("End the game");
    ClickOn("Count the score");
    ClickOn("I died");
  }

  /// From the landing: the campaign's score entry, for a player who was rescued.
  void OpenTheScoreEntryOf(const std::string& name) {
    OpenCampaign(name);
    ClickOn("Play");
    ClickOn("End the game");
    ClickOn("Count the score");
    ClickOn("I was rescued");
    WaitFor("Score the chapter");
  }

  /// On the score entry: the drowned crown stolen, and `total` typed and kept.
  void EnterTheCrownAndTotal(const std::string& total) {
    ClickOn("Choose");
    ClickOn("The drowned crown");
    ClickOn("Done");
    ClickOn("/Total");
    Type(total);
    RunFrames(2);
  }

  /// The back key, once the screen in front has come to rest and takes keys.
  void Back() {
    RunSeconds(0.5);
    Press(KeyCode::Escape);
  }

  /// A campaign file whose last entry is `live`, and a log that knows the campaign.
  static void Saved(const std::string& name, const std::string& chapters) {
    Write(CampaignFile(name),
          R"({"playerName": ")" + name +
              R"(", "gameID": 0, "playerColor": 1, "rivalColor": 2, "difficulty": 0, "chapters": [)" +
              chapters + "]}");
    Write(ScoreFile(), R"({"players": [{"playerName": ")" + name + R"(", "games": []}]})");
  }

  static std::vector<int> ChapterNumbers(const std::string& name) {
    std::vector<int> numbers;
    const runtime::JsonValue file = Read(CampaignFile(name));
    for (const auto& entry : file["chapters"])
      numbers.push_back(entry["chapterNumber"]);
    return numbers;
  }
};

TEST_F(CryptsPlay, ANewCampaignIsWrittenAtOnceAndItsColoursWhenTheWizardEnds) {
  NewCampaign("First");
  WaitFor("Your colour");
  const runtime::JsonValue file = Read(CampaignFile("First"));
  ASSERT_EQ(file["chapters"].size(), 1U);
  EXPECT_EQ(file["chapters"][0]["chapterNumber"], 1);
  EXPECT_EQ(file["chapters"][0]["currentRound"], 1);
  EXPECT_EQ(file["chapters"][0]["playerStatus"], "Invalid");
  EXPECT_EQ(file["chapters"][0]["finalGrade"], "");
  EXPECT_EQ(Read(ScoreFile())["players"].dump(), R"([{"playerName":"First","games":[]}])");

  ClickOn("Violet");
  ClickOn("Continue");
  WaitFor("The Warden's colour");
  EXPECT_FALSE(Shows("Violet"));
  ClickOn("Teal");
  ClickOn("Continue");
  WaitFor("The Warden");
  ClickOn("Continue");
  ClickOn("Brutal");
  WaitFor("Ready to descend");
  Back();
  WaitFor("Campaigns");
  EXPECT_EQ(Read(CampaignFile("First"))["playerColor"], 1);
  EXPECT_EQ(Read(CampaignFile("First"))["rivalColor"], 2);
  EXPECT_EQ(Read(CampaignFile("First"))["difficulty"], 2);
}

// A step back from the Warden's colour finds the player's own colour among the four and still chosen, rather
// than hidden as from the Warden; another one chosen there is the one that the Warden may not take.
TEST_F(CryptsPlay, AStepBackToThePlayersColourFindsItChosen) {
  NewCampaign("Back");
  ClickOn("Violet");
  ClickOn("Continue");
  WaitFor("The Warden's colour");
  ClickOn("/Back");
  WaitFor("Your colour");
  RunFrames(3);
  EXPECT_TRUE(Shows("Violet"));
  ClickOn("Continue");
  WaitFor("The Warden's colour");
  EXPECT_FALSE(Shows("Violet"));
  ClickOn("/Back");
  WaitFor("Your colour");
  ClickOn("Amber");
  ClickOn("Continue");
  WaitFor("The Warden's colour");
  EXPECT_FALSE(Shows("Amber"));
  EXPECT_TRUE(Shows("Violet"));
}

// The Warden may not take the player's colour: its three cards stand in the middle of the row of four, as
// wide as the player's four.
TEST_F(CryptsPlay, TheWardensThreeColoursStandInTheMiddleOfTheRow) {
  NewCampaign("Middle");
  ClickOn("Violet");
  ClickOn("Continue");
  WaitFor("The Warden's colour");
  RunFrames(3);
  const SceneObject& grid = *runtime::FindObjectByPath("Colors");
  std::vector<Rect> cards;
  for (const Ref<SceneObject>& card : grid.Children()) {
    if (card->ActiveInHierarchy()) cards.push_back(runtime::RectTransform::Of(*card)->ScreenRect());
  }
  ASSERT_EQ(cards.size(), 3U);
  const Rect row = runtime::RectTransform::Of(grid)->ScreenRect();
  EXPECT_NEAR((cards.front().x + cards.back().Max().x) / 2, row.Center().x, 1);
  EXPECT_LT(cards.front().width, row.width / 4);
}

// The spaces around a campaign's name are no part of it: a name of spaces alone begins no campaign, one that
// would be listed without a name, and " Kit " begins Kit.
TEST_F(CryptsPlay, NamesANewCampaignWithoutTheSpacesAroundTheName) {
  ClickOn("Play the campaign");
  ClickOn("New campaign");
  ClickOn("Campaign name");
  Type("   ");
  RunFrames(2);
  const auto naming = runtime::FindComponentsOfType<CryptsNewCampaignPromptBehaviour>();
  ASSERT_EQ(naming.size(), 1U);
  EXPECT_FALSE(naming.front()->enterButton->Interactable());
  // Nor does the field's own Enter begin it.
  Press(KeyCode::Return);
  RunSeconds(1);
  EXPECT_FALSE(Shows("Your colour"));
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("   ")));
  ClickOn("Cancel");

  ClickOn("New campaign");
  ClickOn("Campaign name");
  Type(" Kit ");
  ClickOn("Begin");
  WaitFor("Your colour");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Kit")));
  EXPECT_EQ(Read(ScoreFile())["players"].dump(), R"([{"playerName":"Kit","games":[]}])");
}

TEST_F(CryptsPlay, DownFromANewCampaignsNameLeadsToBeginRatherThanCancel) {
  ClickOn("Play the campaign");
  ClickOn("New campaign");
  ClickOn("Campaign name");
  Type("Pad");
  // Its first press wakes the pad, on the name; Cancel lies straight below it, and Begin beside Cancel.
  Pad({KeyCode::PadNorth, KeyCode::PadDown, KeyCode::PadSouth});
  WaitFor("Your colour");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Pad")));
}

TEST_F(CryptsPlay, ThePadStartsOnTheFirstCampaignAndReachesTheArrowAndNewCampaign) {
  Saved("Deep", R"({"chapterNumber": 3, "currentRound": 1, "finalGrade": ""})");
  Enter();
  ClickOn("Play the campaign");
  WaitFor("Deep");
  // Its first press wakes the pad, on the campaign to go on with rather than on New campaign; the row is as
  // wide as the page, with nothing straight above it and New campaign far to one side below.
  Pad({KeyCode::PadNorth});
  ASSERT_EQ(Selected(), "Campaign");
  Pad({KeyCode::PadUp});
  ASSERT_EQ(Selected(), "Back");
  Pad({KeyCode::PadDown});
  ASSERT_EQ(Selected(), "Campaign");
  Pad({KeyCode::PadDown});
  EXPECT_EQ(Selected(), "CRPT.campaigns.new");
}

TEST_F(CryptsPlay, APadAloneChoosesAColourAndGoesDownToContinue) {
  NewCampaign("Pad");
  WaitFor("Your colour");
  // Its first press wakes the pad, on the first colour, while Continue waits for one; then Violet, and Down
  // from it to Continue at the bottom right.
  Pad({KeyCode::PadNorth, KeyCode::PadRight, KeyCode::PadSouth, KeyCode::PadDown, KeyCode::PadSouth});
  WaitFor("The Warden's colour");
  EXPECT_FALSE(Shows("Violet"));
}

TEST_F(CryptsPlay, TheFirstChapterIsSetUpInEightScreensAndResumesOnTheBoard) {
  NewCampaign("First");
  ClickOn("Violet");
  ClickOn("Continue");
  ClickOn("Teal");
  ClickOn("Continue");
  WaitFor("The Warden");
  ClickOn("Continue");
  ClickOn("Normal");
  ClickOn("Play");
  for (const char* title : {"The Candle Road", "Lay out the map", "Build the tile deck", "The barrow area",
                            "The rage track", "Set aside", "Take your places", "How a round goes"}) {
    WaitFor(title);
    ClickOn(std::string_view(title) == "The Candle Road" ? "Set up the chapter" : "Continue");
  }
  ClickOn("End round");
  WaitFor("The first round ends");
  ClickOn("Continue");
  WaitFor("Round 2");
  const runtime::JsonValue chapter = Read(CampaignFile("First"))["chapters"][0];
  EXPECT_EQ(chapter["currentRound"], 2);
  EXPECT_EQ(chapter["displayedCollapses"].dump(), "[null]");

  Relaunch();
  Enter();
  OpenCampaign("First");
  ClickOn("Play");
  WaitFor("Round 2");
  EXPECT_TRUE(Shows("End round"));
}

TEST_F(CryptsPlay, EscapingLogsTheGameAndContinuesToTheNextChapter) {
  Saved("First", R"({"chapterNumber": 1, "currentRound": 2, "playerStatus": "Invalid", "finalGrade": "",
      "completedEvents": ["EV_1_01", "EV_1_02", "EV_1_03", "EV_1_05"], "eventChoices": {"EV_1_05": [0, 2]}})");
  Enter();
  OpenCampaign("First");
  ClickOn("Play");
  ClickOn("Climb back to daylight");
  WaitFor("Score the chapter");
  EnterTheCrownAndTotal("-6x3");  // The field keeps the digits alone.
  ClickOn("Continue");
  WaitFor("Chapter grade: Candle");

  const runtime::JsonValue games = Read(ScoreFile())["players"][0]["games"];
  ASSERT_EQ(games.size(), 1U);
  EXPECT_EQ(games[0]["playerScore"], 63);
  EXPECT_EQ(games[0]["victorious"], true);
  EXPECT_EQ(games[0]["status"], "Escaped");
  EXPECT_EQ(games[0]["artifacts"].dump(), "[0,0,1,0,0,0,0]");

  EXPECT_THAT(MainButtons(), ElementsAre("Next chapter"));
  ClickOn("Next chapter");
  WaitFor("Chapter 2");
  EXPECT_THAT(ChapterNumbers("First"), ElementsAre(1, 2));
  Back();
  WaitFor("Campaigns");
  Back();
  ClickOn("Roster");
  WaitFor("First");
  EXPECT_TRUE(Shows("63"));
  EXPECT_TRUE(Shows("1"));
}

TEST_F(CryptsPlay, DyingInChapterTwoScoresNothingAndStartsItAgain) {
  Saved("First", R"({"chapterNumber": 1, "currentRound": 4, "finalGrade": "Candle"},
      {"chapterNumber": 2, "currentRound": 3, "finalGrade": "", "completedEvents": ["EV_2_01"]})");
  Enter();
  OpenCampaign("First");
  DieAndCountTheScore();
  WaitFor("Lost in the dark");
  ClickOn("Play it again");
  WaitFor("Ready to descend");
  EXPECT_EQ(Read(ScoreFile())["players"][0]["games"].size(), 0U);
  const runtime::JsonValue chapter = Read(CampaignFile("First"))["chapters"][1];
  EXPECT_EQ(chapter["chapterNumber"], 2);
  EXPECT_EQ(chapter["currentRound"], 1);
  EXPECT_EQ(chapter["completedEvents"].size(), 0U);
  ClickOn("Play");
  WaitFor("The Ossuary Choir");
}

// What each way on from a graded chapter leaves in the file: the next chapter to come back to, or the same
// chapter from its start.
TEST_F(CryptsPlay, AGradedChapterLeadsOnOrStartsAgainAsTheFileSays) {
  struct Case {
    const char* choice;
    const char* shows;
    std::vector<int> chapters;
    int live;
  };
  for (const Case& way :
       {Case{"Menu", "Play the campaign", {1, 2, 3}, 3}, Case{"Next chapter", "Chapter 3", {1, 2, 3}, 3},
        Case{"Play it again", "Chapter 2", {1, 2}, 2}}) {
    SCOPED_TRACE(way.choice);
    Saved("Graded", R"({"chapterNumber": 1, "currentRound": 4, "finalGrade": "Candle"},
        {"chapterNumber": 2, "currentRound": 5, "playerStatus": "Escaped", "finalGrade": "Lantern",
         "completedEvents": ["EV_2_01"]})");
    Relaunch();
    Enter();
    OpenCampaign("Graded");
    ClickOn("Play");
    WaitFor("Chapter grade: Lantern");
    ClickOn(way.choice);
    WaitFor(way.shows);
    EXPECT_EQ(ChapterNumbers("Graded"), way.chapters);
    const runtime::JsonValue live = Read(CampaignFile("Graded"))["chapters"][way.chapters.size() - 1];
    EXPECT_EQ(live["chapterNumber"], way.live);
    EXPECT_EQ(live["currentRound"], 1);
    EXPECT_EQ(live["finalGrade"], "");
    EXPECT_EQ(live["completedEvents"].size(), 0U);
    // The chapter was scored once, before it was graded, and is not scored again.
    EXPECT_EQ(Read(ScoreFile())["players"][0]["games"].size(), 0U);
  }
}

TEST_F(CryptsPlay, ResigningDeletesTheCampaignOnlyOnceItIsConfirmed) {
  Saved("Doomed", R"({"chapterNumber": 1, "currentRound": 2, "finalGrade": ""})");
  OpenCampaign("Doomed");
  ClickOn("Resign");
  ClickOn("No");
  WaitUntilGone("No");
  EXPECT_TRUE(std::filesystem::exists(CampaignFile("Doomed")));
  ClickOn("Resign");
  ClickOn("Yes");
  WaitFor("Campaigns");
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("Doomed")));
  EXPECT_FALSE(Shows("Doomed"));
}

// However quickly a second press follows the first, even in the frame after it, the question comes once.
TEST_F(CryptsPlay, EndingTheGameAsksOnceHoweverQuicklyItIsPressedAgain) {
  using runtime::InputFeed, runtime::KeyCode;
  const std::vector<std::vector<KeyCode>> presses{{KeyCode::Mouse0, KeyCode::Mouse0},
                                                  {KeyCode::Mouse0, KeyCode::Return}};
  for (const auto& keys : presses) {
    Saved("Twice", R"({"chapterNumber": 1, "currentRound": 2, "finalGrade": ""})");
    Enter();
    OpenCampaign("Twice");
    ClickOn("Play");
    WaitFor("End the game");
    RunSeconds(1);
    Hover(drive::FindClickTargets("End the game").front());
    for (const KeyCode key : keys) {
      InputFeed::Key(key, true);
      InputFeed::Key(key, false);
    }
    Settle();
    ClickOn("Not yet");
    WaitUntilGone("Not yet");
    RunSeconds(1);
    EXPECT_FALSE(Shows("Is the game over?"));
    EXPECT_TRUE(Shows("End the game"));
  }
}

// On a full disk a campaign cannot be begun nor a round saved: each failure is logged, play goes on where it
// can and otherwise the landing comes back, and the files keep what they held.
TEST_F(CryptsPlay, AFullDiskKeepsWhatWasSavedAndLeavesAWayOn) {
  Saved("Kept",
        R"({"chapterNumber": 1, "currentRound": 2, "finalGrade": "", "completedEvents": ["EV_1_01"]})");
  const std::string kept = runtime::ReadFile(CampaignFile("Kept"));
  const runtime::ScopeExit clear([] { runtime::InjectFileFaults(nullptr); });
  runtime::FailFileOperation(runtime::FileOperation::Write);

  NewCampaign("Full");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("Full")));

  OpenCampaign("Kept");
  ClickOn("Play");
  WaitFor("Round 2");
  ClickOn("End round");
  ClickOn("Continue");
  WaitFor("Round 3");
  EXPECT_TRUE(Shows("End round"));
  EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
  EXPECT_EQ(runtime::ReadFile(CampaignFile("Kept")), kept);
}

// Where the companion's folders cannot be made, as in a data folder that cannot be written, it still opens,
// says so, and begins no campaign that it cannot keep.
TEST_F(CryptsPlay, FoldersThatCannotBeMadeAreReportedAndBeginNothing) {
  for (const char* folder : {"savedgames/crypts", "scores/crypts"}) {
    std::filesystem::remove_all(DataFile(folder));
    Write(DataFile(folder), "");
  }
  Relaunch();
  Enter();
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
  NewCampaign("Nowhere");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), testing::Not(testing::IsEmpty()));
  ClickOn("Play the campaign");
  WaitFor("No campaign yet. Begin one to go down.");
}

TEST_F(CryptsPlay, TheLastChapterEndsTheCampaignWithItsGrade) {
  std::string chapters;
  for (int n = 1; n <= 5; ++n) {
    chapters += fmt::format(R"({{"chapterNumber": {}, "currentRound": 5, "finalGrade": "Lantern"}},)", n);
  }
  Saved("Last",
        chapters +
            R"({"chapterNumber": 6, "currentRound": 6, "playerStatus": "Escaped", "finalGrade": "Sunrise"})");
  Enter();
  OpenCampaign("Last");
  ClickOn("Play");
  WaitFor("Chapter grade: Sunrise");
  EXPECT_FALSE(Shows("Next chapter"));
  EXPECT_THAT(MainButtons(), ElementsAre("Complete the campaign"));
  // With no next chapter, the pad's first press wakes it on completing the campaign rather than on playing
  // the chapter again.
  Pad({KeyCode::PadNorth});
  EXPECT_EQ(Selected(), "CRPT.result.completecampaign");
  ClickOn("Complete the campaign");
  WaitFor("Campaign grade: Lantern");
  ClickOn("Continue");
  WaitFor("Play the campaign");
  EXPECT_FALSE(std::filesystem::exists(CampaignFile("Last")));
  EXPECT_TRUE(std::filesystem::exists(ScoreFile()));
}

TEST_F(CryptsPlay, ANameThatCannotBeAFileIsRefusedAndNothingIsWritten) {
  ClickOn("Play the campaign");
  for (const std::string& name : {std::string("../x"), std::string("a.b"), std::string(120, 'w')}) {
    ClickOn("New campaign");
    ClickOn("Campaign name");
    Type(name);
    ClickOn("Begin");
    WaitFor("A name may not hold a dot");
    EXPECT_TRUE(Shows("Name your campaign")) << name;
    ClickOn("Cancel");
    WaitUntilGone("Name your campaign");
  }
  EXPECT_TRUE(std::filesystem::is_empty(DataFile("savedgames/crypts")));
}

TEST_F(CryptsPlay, TheListNamesCampaignsUpToTheirFirstDotAndLeavesOutHiddenFiles) {
  Saved("Alder", R"({"chapterNumber": 1})");
  Write(CampaignFile("Alder.old"), "{}");
  // A write cut short where no staging folder could be had, and a file that the system keeps.
  Write(CampaignFile(".0f8fad5b-d9cb-469f-a165-70867728950e"), R"({"playerNa)");
  Write(CampaignFile(".DS_Store"), "x");
  Enter();
  ClickOn("Play the campaign");
  WaitFor("Alder");
  std::vector<std::string> rows;
  for (const Ref<CryptsCampaignRow>& row : runtime::FindComponentsOfType<CryptsCampaignRow>())
    rows.push_back(row->name);
  EXPECT_THAT(rows, ElementsAre("Alder", "Alder"));
}

TEST_F(CryptsPlay, AnUnreadableCampaignIsReportedAndLeftAsItIs) {
  const std::string damaged = R"({"playerName": "First", "chapters": [{"chapterNumber": 1, "currentRo)";
  Write(CampaignFile("First"), damaged);
  Enter();
  ClickOn("Play the campaign");
  ClickOn("First");
  WaitFor("This campaign cannot be opened");
  ClickOn("OK");
  WaitFor("Campaigns");
  EXPECT_EQ(runtime::ReadFile(CampaignFile("First")), damaged);
  log.TakeErrors();
}

TEST_F(CryptsPlay, GoingBackPastASkippedStepKeepsGoingBack) {
  Saved("Deep", R"({"chapterNumber": 3, "currentRound": 1, "finalGrade": ""})");
  Enter();
  OpenCampaign("Deep");
  ClickOn("Play");
  ClickOn("Set up the chapter");
  WaitFor("First the dry halls");
  RunSeconds(0.5);
  ClickOn("Continue");
  // The same screen again, with the other map: it opens once the first has gone.
  RunSeconds(1);
  WaitFor("Then the flooded halls");
  ClickOn("Continue");
  WaitFor("In the drowned vault on normal");
  ClickOn("Back");
  RunSeconds(1);
  // The map step again, from its first screen; not the barrow area a second time.
  WaitFor("First the dry halls");
}

TEST(CryptsChapterSetUp, EachStepShowsTheVariantOfItsChapterAndDifficulty) {
  constexpr std::optional<int> kSkipped;
  // The steps: prologue, map, tile deck, barrow area, rage track, set-aside, chapter start, instructions.
  const struct {
    int chapter;
    int difficulty;
    std::array<std::optional<int>, 8> numbers;
  } cases[] = {
      {1, 0, {1, 1, 1, 1, 1, 1, 1, 1}},
      {2, 1, {2, 2, 5, 2, 2, 2, 2, kSkipped}},
      // The map's second screen, 4, follows its first; there is no tile deck.
      {3, 0, {3, 3, kSkipped, 4, 3, 3, 3, kSkipped}},
      {3, 2, {3, 3, kSkipped, 6, 3, 3, 3, kSkipped}},
      {4, 0, {4, 5, 10, 1, 4, 4, 4, kSkipped}},
      {6, 2, {6, 7, 18, 9, 6, 6, 6, kSkipped}},
  };
  for (const auto& [chapter, difficulty, numbers] : cases) {
    for (int step = 0; step < std::ssize(numbers); ++step) {
      EXPECT_EQ(CryptsChapterStartFlow::StepNumber(step, chapter, difficulty), numbers[step])
          << "chapter " << chapter << ", difficulty " << difficulty << ", step " << step;
    }
  }
}

TEST_F(CryptsPlay, LandingsAskedForTogetherComeOneAfterAnother) {
  CryptsScreenController& screen = Finder::Find<CryptsScreenController>();
  const auto landings = [] {
    return std::ssize(runtime::FindComponentsOfType<CryptsLandingScreenBehaviour>());
  };
  const auto leave = [] { runtime::FindComponentOfType<CryptsLandingScreenBehaviour>()->Event_Resolve(0); };
  WaitFor("Play the campaign");
  EXPECT_TRUE(screen.LandingInProgress());
  screen.GotoGameLanding();
  screen.GotoGameLanding();
  RunSeconds(0.5);
  EXPECT_EQ(landings(), 1);
  for (int waiting = 2; waiting >= 0; --waiting) {
    leave();
    RunSeconds(1);
    EXPECT_EQ(landings(), waiting > 0 ? 1 : 0) << waiting;
  }
  // A number other than 1 leaves the landing and starts nothing.
  EXPECT_FALSE(screen.LandingInProgress());
  EXPECT_FALSE(Shows("Campaigns"));

  // Declining to leave keeps what is on the screen, and lets the next landing through.
  screen.GotoGameLanding(true);
  ClickOn("No");
  RunSeconds(0.5);
  EXPECT_FALSE(screen.LandingInProgress());
  EXPECT_EQ(landings(), 0);
  screen.GotoGameLanding(true);
  ClickOn("Yes");
  WaitFor("Play the campaign");
}

TEST(CryptsPrompt, ItsTagsAreItsFlavoursAndThenItsChapter) {
  EXPECT_THAT(CryptsIntPrompt(12, ModalScope::None, Flavors{"MapSetupCrypts", "Extra"}).PrefabLookupTags(),
              ElementsAre("MapSetupCrypts", "Extra", "Chapter12"));
  EXPECT_THAT(CryptsIntPrompt(0, ModalScope::None, Flavors{"LandingScreenCrypts"}).PrefabLookupTags(),
              ElementsAre("LandingScreenCrypts", "Chapter0"));
}

TEST_F(CryptsPlay, AScoreIsLoggedUnderTheNameAsTypedEvenWhenThatIsAKey) {
  // "cancel" is shown as "Cancel".
  Saved("cancel",
        R"({"chapterNumber": 3, "currentRound": 2, "finalGrade": "", "completedEvents": ["EV_3_01"]})");
  Enter();
  OpenCampaign("cancel");
  DieAndCountTheScore();
  WaitFor("The mere has you. Score what the current carried to the bank.");
  ClickOn("OK");
  WaitFor("Score the chapter");
  ClickOn("/Total");
  Type("5");
  ClickOn("Continue");
  WaitFor("Chapter grade: Ash");
  const runtime::JsonValue player = Read(ScoreFile())["players"][0];
  EXPECT_EQ(player["playerName"], "cancel");
  ASSERT_EQ(player["games"].size(), 1U);
  EXPECT_EQ(player["games"][0]["died"], true);
  EXPECT_EQ(player["games"][0]["artifacts"].dump(), "[0,0,0,0,0,0,0]");
}

TEST(CryptsScoreEntry, ATypedNumberMayHaveOneSignAndBlanksAroundItAndAnythingElseIsZero) {
  const std::pair<std::string_view, int> cases[] = {{"12", 12}, {" +7 ", 7}, {"-3", -3},        {"", 0},
                                                    {"+", 0},   {"++5", 0},  {"+-5", 0},        {"5x", 0},
                                                    {"1 2", 0}, {"2.5", 0},  {"99999999999", 0}};
  for (const auto& [text, number] : cases) {
    EXPECT_EQ(ReadEntry(text), number) << text;
  }
}

TEST_F(CryptsPlay, APadAloneEntersTheScore) {
  Saved("Pad",
        R"({"chapterNumber": 3, "currentRound": 2, "finalGrade": "", "completedEvents": ["EV_3_01"]})");
  Enter();
  OpenCampaign("Pad");
  DieAndCountTheScore();
  ClickOn("OK");
  WaitFor("Score the chapter");
  using enum runtime::KeyCode;
  // Its first press wakes the pad, and Down passes the chapter's counts on the way to the total. East ends
  // the stepping, and leaves the screen where it is.
  Pad({PadNorth, PadDown, PadDown, PadSouth, PadRight, PadRight, PadUp, PadUp, PadUp, PadDown, PadEast,
       PadRight, PadSouth});
  WaitFor("Chapter grade");
  EXPECT_EQ(Read(ScoreFile())["players"][0]["games"][0]["playerScore"], 22);
}

// The chapter's counts stand at the left, below the artifacts' button at the right: the keys and the pad
// come down to them on the way to the total, and back up past them.
TEST_F(CryptsPlay, TheKeysAndThePadReachTheChaptersCountsBetweenTheArtifactsAndTheTotal) {
  Saved("Tomes", R"({"chapterNumber": 1, "currentRound": 2, "finalGrade": ""})");
  Enter();
  OpenTheScoreEntryOf("Tomes");
  using enum runtime::KeyCode;
  Pad({PadNorth});
  ASSERT_EQ(Selected(), "ChooseArtifacts");
  const std::pair<runtime::KeyCode, const char*> moves[] = {
      {PadDown, "SecretTomes"}, {PadDown, "Total"}, {PadUp, "SecretTomes"}, {PadUp, "ChooseArtifacts"}};
  for (const auto& [move, reached] : moves) {
    Pad({move});
    EXPECT_EQ(Selected(), reached);
  }
}

TEST_F(CryptsPlay, AChangedDifficultyIsWrittenAtOnce) {
  Saved("Fen", R"({"chapterNumber": 2, "currentRound": 1, "finalGrade": ""})");
  Enter();
  OpenCampaign("Fen");
  ClickOn("Difficulty");
  ClickOn("Brutal");
  WaitFor("Ready to descend");
  EXPECT_EQ(Read(CampaignFile("Fen"))["difficulty"], 2);
}

// Before Play, a chapter not yet begun asks for its set-up; one under way says that Play goes back to it, and
// one already graded that Play shows its grade.
TEST_F(CryptsPlay, TheChapterBeforePlaySaysWhetherItIsSetUpUnderWayOrGraded) {
  const struct {
    const char* chapter;
    const char* says;
    const char* leadsTo;
  } cases[] = {
      {R"({"chapterNumber": 2, "currentRound": 1, "finalGrade": ""})", "Set out the components",
       "Set up the chapter"},
      {R"({"chapterNumber": 2, "currentRound": 3, "finalGrade": ""})", "This chapter is under way",
       "End round"},
      {R"({"chapterNumber": 2, "currentRound": 5, "playerStatus": "Escaped", "finalGrade": "Lantern"})",
       "This chapter has been graded", "Chapter grade: Lantern"}};
  for (const auto& [chapter, says, leadsTo] : cases) {
    SCOPED_TRACE(says);
    Saved("Fen", chapter);
    Enter();
    OpenCampaign("Fen");
    EXPECT_TRUE(Shows(says));
    ClickOn("Play");
    WaitFor(leadsTo);
  }
}

TEST_F(CryptsPlay, AChapterWithoutAnEndScreenForItsStatusLeadsBackToTheLanding) {
  // Graded, but with no status that any end screen answers.
  Saved("Odd",
        R"({"chapterNumber": 2, "currentRound": 6, "playerStatus": "Invalid", "finalGrade": "Candle"})");
  Enter();
  OpenCampaign("Odd");
  ClickOn("Play");
  WaitFor("Play the campaign");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("No valid scoring definition found!")));
}

// What is typed and chosen on the score entry goes into the campaign file at once, so that an app stopped
// on it comes back to it, and scoring the chapter clears it.
TEST_F(CryptsPlay, TheScoreEntryKeepsWhatWasTypedThoughTheAppStopsOnIt) {
  Saved("Sheet", R"({"chapterNumber": 4, "currentRound": 2, "finalGrade": ""})");
  Enter();
  OpenTheScoreEntryOf("Sheet");
  EnterTheCrownAndTotal("17");
  EXPECT_EQ(Read(CampaignFile("Sheet"))["chapters"][0]["scoreInProgress"]["totalScore"], "17");

  Relaunch();
  Enter();
  OpenTheScoreEntryOf("Sheet");
  const auto sheets = runtime::FindComponentsOfType<ScoreEntryPromptBehaviour>();
  ASSERT_EQ(sheets.size(), 1U);
  EXPECT_EQ(sheets.front()->totalScore->Text(), "17");
  // The artifact came back too, or the chapter would not let the entry be left.
  const runtime::Button& next = *sheets.front()->continueButton;
  EXPECT_TRUE(RunUntil([&next] { return next.Interactable(); }, 2));
  ClickOn("Continue");
  WaitFor("Chapter grade");
  EXPECT_EQ(Read(ScoreFile())["players"][0]["games"][0]["artifacts"].dump(), "[0,0,1,0,0,0,0]");
  EXPECT_FALSE(Read(CampaignFile("Sheet"))["chapters"][0].contains("scoreInProgress"));
}

// An app stopped between any two of the files that a chapter's end writes comes back to the chapter and
// scores it, or finds it scored, and the log holds its game once.
TEST_F(CryptsPlay, AStopAtAnyMomentOfAChaptersEndLogsItsGameOnce) {
  for (int kept = 0;; ++kept) {
    SCOPED_TRACE(testing::Message() << kept << " files written before the stop");
    Saved("Sheet", R"({"chapterNumber": 4, "currentRound": 2, "finalGrade": ""})");
    Relaunch();
    Enter();
    OpenTheScoreEntryOf("Sheet");
    EnterTheCrownAndTotal("17");
    const bool stopped = StopsAfter(kept, [this] {
      ClickOn("Continue");
      RunSeconds(1);
    });
    log.TakeErrors();

    Relaunch();
    Enter();
    OpenCampaign("Sheet");
    ClickOn("Play");
    ASSERT_TRUE(RunUntil([] { return Shows("Chapter grade") || Shows("End the game"); }, 5));
    if (Shows("End the game")) {
      ClickOn("End the game");
      ClickOn("Count the score");
      ClickOn("I was rescued");
      WaitFor("Score the chapter");
      const runtime::Button& next =
          *runtime::FindComponentsOfType<ScoreEntryPromptBehaviour>().front()->continueButton;
      ASSERT_TRUE(RunUntil([&next] { return next.Interactable(); }, 2));
      ClickOn("Continue");
    }
    WaitFor("Chapter grade");
    const runtime::JsonValue games = Read(ScoreFile())["players"][0]["games"];
    ASSERT_EQ(games.size(), 1U);
    EXPECT_EQ(games[0]["playerScore"], 17);
    EXPECT_EQ(games[0]["status"], "Rescued");
    EXPECT_FALSE(Read(CampaignFile("Sheet"))["chapters"][0].contains("scoreInProgress"));
    if (!stopped) break;
  }
}

// The score sheet goes on with an artifact marked, except in chapters 3 and 5, and its line says which. The
// artifacts marked are at most the campaign's two, a third pushing out the first.
TEST_F(CryptsPlay, TheScoreSheetAsksForAnArtifactOnlyWhereOneIsNeeded) {
  constexpr const char* kNeeded = "Mark at least one artifact to go on.";
  constexpr const char* kOptional = "Artifacts are optional in this chapter.";
  const struct {
    int chapter;
    bool needsArtifact;
  } cases[] = {{3, false}, {4, true}, {5, false}};
  for (const auto& [chapter, needsArtifact] : cases) {
    SCOPED_TRACE(chapter);
    Saved("Sheet", fmt::format(R"({{"chapterNumber": {}, "currentRound": 2, "finalGrade": ""}})", chapter));
    Enter();
    OpenTheScoreEntryOf("Sheet");
    const auto sheets = runtime::FindComponentsOfType<ScoreEntryPromptBehaviour>();
    ASSERT_EQ(sheets.size(), 1U);
    const runtime::Button& next = *sheets.front()->continueButton;
    EXPECT_FALSE(next.Interactable());
    ClickOn("/Total");
    Type("12");
    RunFrames(2);
    EXPECT_EQ(next.Interactable(), !needsArtifact);
    EXPECT_EQ(Shows(kNeeded), needsArtifact);
    EXPECT_EQ(Shows(kOptional), !needsArtifact);
    if (!needsArtifact) continue;

    ClickOn("Choose");
    for (const char* artifact : {"The thimble of Saint Orla", "A wren of silver wire", "The drowned crown"})
      ClickOn(artifact);
    ClickOn("Done");
    EXPECT_TRUE(RunUntil([&next] { return next.Interactable(); }, 2));
    EXPECT_FALSE(Shows(kNeeded));
    ClickOn("Continue");
    WaitFor("Chapter grade");
    EXPECT_EQ(Read(ScoreFile())["players"][0]["games"][0]["artifacts"].dump(), "[0,1,1,0,0,0,0]");
  }
}

}  // namespace
}  // namespace crypts
