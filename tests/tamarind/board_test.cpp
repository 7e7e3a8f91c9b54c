#include <map>

#include "companions/tamarind/board/gameplay.h"
#include "companions/tamarind/prompts/round_behaviours.h"
#include "engine/screen/platform_util.h"
#include "runtime/scene/world.h"
#include "runtime/ui/label.h"
#include "runtime/ui/rect_transform.h"
#include "tamarind/tamarind_test.h"

namespace {

using namespace tamarind;
using testing::ElementsAre;
namespace platform = hfi::core::platformdependent;

class Board : public TamarindTest {
 protected:
  Board() { EnterQuietly(); }

  TMDCampaignDataController& Chapter(int chapter, int round) {
    TMDCampaignDataController& campaign = Campaign();
    campaign.StartNewCampaign("Board");
    campaign.chapterNumber = chapter;
    campaign.currentRound = round;
    return campaign;
  }

  std::shared_ptr<TMDGameplayPrompt> ShowBoard() {
    auto board = std::make_shared<TMDGameplayPrompt>();
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().MenusScope(), board));
    WaitFor("/Bottom");
    return board;
  }

  /// Ends the round with this tussle's answer, and lets the cactus pass.
  void EndRound(std::string_view tussle) {
    ClickOn(Shows("Bottom/Tussle") ? "Bottom/Tussle" : "Bottom/Cactus");
    if (!tussle.empty()) {
      ClickOn(tussle);
      ClickOn("/Dismiss");
    }
    WaitFor("Arriving in Millbrook");
    ClickOn(Shows("Next round") ? "Next round" : "Leave them");
    WaitUntilGone("Arriving in Millbrook");
  }
};

TEST_F(Board, LosingATussleBringsABanditButNeverAnEighth) {
  TMDCampaignDataController& campaign = Chapter(2, 3);
  campaign.bandits = 6;
  // Every card brings three riders and no bullets.
  for (BanditCardDefinition& card : campaign.campaignDefinition.chapters[1].banditDeck) {
    card.banditsAdded = 3;
    card.bulletsAdded = 0;
  }
  ShowBoard();
  EndRound("A tie");
  EXPECT_EQ(campaign.bandits, 7);
  EXPECT_EQ(campaign.currentRound, 4);
  EXPECT_EQ(campaign.DrawnBanditCards().size(), 1U);
  EXPECT_EQ(Read(CampaignFile("Board")).at("chapters").at(0).at("currentRound"), 4);
}

TEST_F(Board, MarksEachPieceOfTheTownWithWhatItStandsFor) {
  Chapter(2, 2);
  ShowBoard();
  std::map<MillbrookEntityType, int> pieces;
  for (const Ref<TMDMillbrookEntity>& piece :
       runtime::FindComponentsOfType<TMDMillbrookEntity>(runtime::Inactive::Include))
    ++pieces[piece->EntityType()];
  EXPECT_THAT(pieces,
              ElementsAre(std::pair(MillbrookEntityType::Bandit, 7),
                          std::pair(MillbrookEntityType::Bullet, 7), std::pair(MillbrookEntityType::Cow, 7)));
}

// A tussle is worth its year and one more, twice that in the chapters that double it; a loss costs the plain
// value. The last year and the extra tussle of an event pay no income.
TEST_F(Board, TheTussleResultsTellWhatTheTussleIsWorthAndWhatComesNext) {
  struct Case {
    int year, chapter, result;
    bool extra;
    std::string score, income, dismiss;
    bool banditAdded;
  };
  for (const Case& each : {
           Case{2, 3, TussleResult::Won, false, "scores 6 points for each bandit", "Take your income.",
                "Begin the next year", false},
           Case{3, 1, TussleResult::Tied, false, "scores 4 points for each bandit",
                "Take your income, or one building from the market.", "Begin the next year", true},
           Case{4, 6, TussleResult::Won, false, "Each player in the tussle scores 10 points.", "",
                "On to the scores", false},
           Case{4, 1, TussleResult::Lost, false, "loses 5 points.", "", "On to the scores", false},
           Case{2, 3, TussleResult::Lost, true, "loses 3 points.", "", "OK", true},
       }) {
    SCOPED_TRACE(each.score);
    CommandUtil::Execute(
        Display(Finder::Find<TMDScreenController>().PopupScope(),
                std::make_shared<TMDTussleResultsPrompt>(each.year, each.chapter, each.result, each.extra)));
    WaitFor(each.score);
    EXPECT_EQ(Shows("One more bandit rides into town."), each.banditAdded);
    EXPECT_EQ(Shows("Take your income"), !each.income.empty());
    if (!each.income.empty()) EXPECT_TRUE(Shows(each.income));
    ClickOn(each.dismiss);
    // Until it has closed, the screen before could still be read beneath the next.
    Await([] { return !runtime::FindComponentOfType<TMDTussleResultsPromptBehaviour>(); });
  }
}

TEST_F(Board, TheTussleResultsBeginTheirLinesAtOnePlace) {
  CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(),
                               std::make_shared<TMDTussleResultsPrompt>(3, 1, TussleResult::Tied, false)));
  WaitFor("One more bandit rides into town.");
  RunFrames(30);
  const auto& results = *runtime::FindComponentOfType<TMDTussleResultsPromptBehaviour>();
  const Rect bandit = results.banditAdded->Child(1).GetComponent<runtime::RectTransform>()->ScreenRect();
  const Rect income = results.incomeText->rectTransform().ScreenRect();
  EXPECT_NEAR(bandit.x, income.x, 0.5F);
}

// The picture is as large as its art's shape allows, with the panel's padding below it. On a tablet in
// portrait, where the width bounds it, the panel ends below it rather than leaving a band above it.
TEST_F(Board, TheTownStandsOnTheBottomOfItsPanelOnATallScreen) {
  for (const auto& [width, height, unit, fillsTheWidth] :
       {std::tuple{2048, 1536, 1.6F, false}, {1024, 1366, 0.8F, true}}) {
    SCOPED_TRACE(height);
    device->display.width = width;
    device->display.height = height;
    if (!runtime::FindObjectByPath("TownPicture")) {
      Chapter(1, 1);
      ShowBoard();
    }
    RunFrames(3);
    const auto rect = [](const SceneObject& object) {
      return runtime::RectTransform::Of(object)->ScreenRect();
    };
    const SceneObject& picture = *runtime::FindObjectByPath("TownPicture");
    const Rect town = rect(picture);
    const Rect panel = rect(*picture.Parent()->Parent());
    EXPECT_NEAR(town.width / town.height, 960.0F / 440, 0.01F);
    EXPECT_NEAR((town.y - panel.y) / unit, 16, 1);
    if (fillsTheWidth) {
      EXPECT_NEAR(town.width, panel.width - 2 * 16 * unit, 2);
      EXPECT_NEAR(rect(*runtime::FindObjectByPath("Cows")).y - town.Max().y, theme::kSmallGap * unit, 2);
    }
  }
}

TEST_F(Board, APadStartsTheTussleOnAWin) {
  const auto tussle = std::make_shared<TMDTusslePrompt>(2);
  CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(), tussle));
  WaitFor("The tussle of year 2");
  // Its first press wakes the pad, on the answer that goes on with the year rather than on the loss first in
  // the row.
  Pad({KeyCode::PadNorth});
  EXPECT_EQ(Selected(), "Won");
  Pad({KeyCode::PadSouth});
  WaitUntilGone("The tussle of year 2");
  ASSERT_TRUE(tussle->Resolved());
  EXPECT_EQ(tussle->Result(), TussleResult::Won);
}

TEST_F(Board, APadStartsTheWrangleOnItsCountAndGoesDownToConfirm) {
  const TMDCampaignDataController& campaign = Chapter(4, 5);
  CommandUtil::Execute(
      Display(Finder::Find<TMDScreenController>().PopupScope(),
              std::make_shared<TMDEventPrompt>(*campaign.GetChapterData(4)->FindEvent("EV_4_05c"))));
  WaitFor("How many did you wrangle?");
  RunSeconds(0.5);
  // Its first press wakes the pad, on the count that stands chosen.
  Press(KeyCode::PadNorth);
  EXPECT_EQ(Selected(), "Cows3");
  // Down from a count far to the left of Confirm.
  for (const KeyCode key : {KeyCode::PadLeft, KeyCode::PadLeft, KeyCode::PadLeft, KeyCode::PadDown}) {
    RunSeconds(0.5);
    Press(key);
  }
  EXPECT_EQ(Selected(), "Confirm");
}

TEST_F(Board, TheCactusShowsTheRowsOfWhatArrivesAndNoEmptyOnes) {
  struct Night {
    int bandits, bullets, cows;
    bool banditRow, cowRow;
  };
  for (const auto& [bandits, bullets, cows, banditRow, cowRow] : {Night{0, 0, 0, false, false},
                                                                  {2, 1, 0, true, false},
                                                                  {0, 1, 0, true, false},
                                                                  {0, 0, 2, false, true},
                                                                  {1, 0, 1, true, true}}) {
    SCOPED_TRACE(testing::Message() << bandits << " bandits, " << bullets << " bullets, " << cows << " cows");
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(),
                                 std::make_shared<TMDCactusPrompt>(2, bandits, bullets, cows, cows)));
    WaitFor("Turn 2: the cactus");
    RunSeconds(0.5);
    EXPECT_EQ(Shows("Arriving in Millbrook"), banditRow || cowRow);
    EXPECT_EQ(Shows("/BanditTokens"), banditRow);
    EXPECT_EQ(Shows("/CowTokens"), cowRow);
    EXPECT_EQ(Shows("A quiet night. Nothing arrives."), !banditRow && !cowRow);
    ClickOn("/NextRound");
    WaitUntilGone("Turn 2: the cactus");
  }
}

// A town that a lost extra tussle left with eight bandits goes back to seven with the next card: the
// cactus tells the table to take the extra one off, rather than that nothing happened.
TEST_F(Board, TheCactusTellsOfTheBanditsThatLeaveAnOverFullTown) {
  TMDCampaignDataController& campaign = Chapter(1, 2);
  campaign.bandits = 8;
  TMDCampaignChapterDefinition& chapter = campaign.campaignDefinition.chapters[0];
  chapter.cactusEvents.clear();
  for (BanditCardDefinition& card : chapter.banditDeck) {
    card.banditsAdded = 0;
    card.bulletsAdded = 0;
    card.cowsAdded = 0;
  }
  ShowBoard();
  ClickOn("Bottom/Cactus");
  WaitFor("One bandit leaves Millbrook");
  EXPECT_FALSE(Shows("A quiet night. Nothing arrives."));
  EXPECT_FALSE(Shows("Arriving in Millbrook"));
  ClickOn("Next round");
  WaitUntilGone("One bandit leaves Millbrook");
  EXPECT_EQ(campaign.bandits, 7);
}

TEST_F(Board, TheCactusCountsTheBanditsThatLeaveBesideWhatArrives) {
  CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(),
                               std::make_shared<TMDCactusPrompt>(2, -2, 1, 1, 1)));
  WaitFor("2 bandits leave Millbrook");
  EXPECT_TRUE(Shows("/BanditTokens"));
  EXPECT_TRUE(Shows("/CowTokens"));
  EXPECT_FALSE(Shows("A quiet night. Nothing arrives."));
}

/// The board's scene laid out for a phone, whose screen is the lowest.
class PhoneBoard : public TamarindTest {
 protected:
  PhoneBoard() {
    platform::PlatformUtil::SetCurrentPlatform(platform::QivPlatformUtil::PHONE);
    device->display.width = 2340;
    device->display.height = 1080;
    EnterQuietly();
    Campaign().StartNewCampaign("Board");
  }
  void TearDown() override {
    platform::PlatformUtil::SetCurrentPlatform(running);
    TamarindTest::TearDown();
  }

  static constexpr float kScreenHeight = 1080;

 private:
  const platform::Platform running = platform::PlatformUtil::CurrentPlatform();
};

TEST_F(PhoneBoard, TheWrangleAndTheTussleShowTheirPicturesAsLargeAsAnEventsAndStayOnTheScreen) {
  const TMDCampaignDataController& campaign = Campaign();
  const auto rectOf = [](std::string_view target) {
    const auto found = drive::FindTargets(target);
    EXPECT_FALSE(found.empty()) << target;
    return found.empty() ? Rect{} : runtime::RectTransform::Of(*found.front())->ScreenRect();
  };
  const auto event = [&campaign](int chapter, std::string_view id) {
    return std::make_shared<TMDEventPrompt>(*campaign.GetChapterData(chapter)->FindEvent(id));
  };
  std::vector<float> heights;
  const auto measure = [&](const auto& prompt, std::string_view title, std::string_view lowest) {
    SCOPED_TRACE(title);
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(), prompt));
    WaitFor(title);
    RunSeconds(0.5);
    const Rect picture = rectOf("/Picture");
    heights.push_back(picture.height);
    EXPECT_LE(picture.Max().y, kScreenHeight);
    EXPECT_GE(rectOf(lowest).y, 0);
    ClickOn(lowest);
    WaitUntilGone(title);
  };
  measure(event(1, "EV_1_01"), "The Tin Star", "/Continue");
  measure(event(4, "EV_4_05c"), "How many did you wrangle?", "/Confirm");
  measure(std::make_shared<TMDTusslePrompt>(2), "The tussle of year 2", "/Won");
  EXPECT_GT(heights.front(), kScreenHeight / 4);
  for (const float height : heights)
    EXPECT_NEAR(height, heights.front(), 1);
}

// A phone's popup of aces has room for little more than the grid: the total, which changes with every ace, is
// not cut off by the edge of what scrolls.
TEST_F(PhoneBoard, TheTotalOfTheAcesStaysWholeInViewWhileTheyAreMarked) {
  PlayerScore row;
  CommandUtil::Execute(
      Display(Finder::Find<TMDScreenController>().PopupScope(),
              std::make_shared<TMDScoringCategoryPrompt>(row, false, false, true, nullptr, Flavors{"Aces"})));
  WaitFor("Mark each ace");
  for (int ace = 0; ace < 3; ++ace)
    ClickOn("/Add0");
  RunSeconds(0.5);
  const auto objectOf = [](std::string_view target) -> const SceneObject& {
    const auto found = drive::FindTargets(target);
    if (found.empty()) throw std::runtime_error(std::string(target) + " is not shown");
    return *found.front();
  };
  const auto rectOf = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  const SceneObject& total = objectOf("Total");
  const SceneObject& view = objectOf("/Panel/Body/Viewport");
  const Rect shown = rectOf(total);
  const Rect panel = rectOf(objectOf("/Panel"));
  EXPECT_GE(shown.y, panel.y);
  EXPECT_LE(shown.Max().y, panel.Max().y);
  // What scrolls shows only inside its view.
  if (total.IsChildOf(view)) {
    EXPECT_GE(shown.y, rectOf(view).y);
    EXPECT_LE(shown.Max().y, rectOf(view).Max().y);
  }
}

// A reminder above the town leaves a phone's picture of it only a sliver, a stamp too small to read, and then
// it gives way.
TEST_F(PhoneBoard, TheTownGivesWayWhereAReminderLeavesItOnlyASliver) {
  Campaign().chapterNumber = 6;
  Campaign().currentRound = 2;
  CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().MenusScope(),
                               std::make_shared<TMDGameplayPrompt>(Flavors{"TMDTileReminder"})));
  WaitFor("Events");
  RunFrames(3);
  EXPECT_EQ(runtime::RectTransform::Of(*runtime::FindObjectByPath("TownPicture"))->ScreenRect().height, 0);
}

// Before the competition begins its scoreboard takes no room, rather than standing as an empty bar in the
// town.
TEST_F(Board, TheWrangleScoreboardStandsOnlyWhileTheCompetitionRuns) {
  for (const int year : {0, 1}) {
    SCOPED_TRACE(year);
    Chapter(4, 2).wranglingCompetitionYear = year;
    const auto board = std::make_shared<TMDGameplayPrompt>(Flavors{"TMDWranglingCompetition"});
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().MenusScope(), board));
    WaitFor("/Bottom");
    RunSeconds(1);
    const SceneObject& scoreboard = *runtime::FindObjectByPath("WrangleScoreboard");
    EXPECT_EQ(runtime::RectTransform::Of(scoreboard)->ScreenRect().height > 0, year > 0);
    board->Resolve(GameplayResult::SaveAndQuit);
    WaitUntilGone("/Bottom");
  }
}

TEST_F(Board, TheHeadingOfTheEventsStandsOnlyOverAnEventOrItsReminder) {
  Chapter(2, 1);
  ShowBoard();
  EXPECT_TRUE(Shows("Events"));
  ClickOn("Hear the ranchers out");
  ClickOn("Side with the ranchers");
  ClickOn("Open the sluice");
  ClickOn("Continue");
  WaitUntilGone("Open the sluice");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Events"));
}

TEST_F(Board, APadTicksATallyAgainAndAgainWithoutLeavingIt) {
  TMDCampaignDataController& campaign = Chapter(1, 2);
  campaign.CompleteEvent("EV_1_01");
  ShowBoard();
  WaitFor("Mend the well (tick when a well tile is built)");
  // Its first press wakes the pad, on the end of the round; the tally lies above.
  for (const KeyCode key : {KeyCode::PadNorth, KeyCode::PadUp}) {
    RunSeconds(0.5);
    Press(key);
  }
  ASSERT_EQ(Selected(), "TallyButton");
  // Each tick makes the tally anew, for the next of its events.
  for (const std::string_view next : {"Mend the well again", "Mend the well a last time"}) {
    RunSeconds(0.5);
    Press(KeyCode::PadSouth);
    WaitFor(next);
    RunSeconds(0.5);
    EXPECT_EQ(Selected(), "TallyButton") << next;
  }
  EXPECT_TRUE(campaign.IsCompleted("EV_1_03"));
}

TEST_F(Board, TheBackKeyClosesTheFirstRoundsTutorialBeforeItOpensTheMenu) {
  Chapter(1, 1);
  ShowBoard();
  WaitFor("Your first round");
  Press(KeyCode::Escape);
  WaitUntilGone("Your first round");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("Save and quit"));
}

// The instructions are opened from the menu, and their way out leads back to it; only the menu's own leads to
// the board, which stayed as it was underneath.
TEST_F(Board, TheInstructionsCloseToTheMenuAndTheMenuToTheBoard) {
  Chapter(2, 2);
  const auto board = ShowBoard();
  ClickOn("Top/Menu");
  ClickOn("Instructions");
  WaitFor("The hill bandits");
  EXPECT_FALSE(Shows("Back to the game"));
  ClickOn("Back to the menu");
  WaitUntilGone("The hill bandits");
  WaitFor("Save and quit");
  ClickOn("Back to the game");
  WaitUntilGone("Save and quit");
  EXPECT_FALSE(board->Resolved());
  EXPECT_TRUE(Shows("Bottom/Cactus"));
}

TEST_F(Board, TheKeysAndThePadStayOnTheFirstRoundsTutorialWhileItShows) {
  Chapter(1, 1);
  ShowBoard();
  WaitFor("Your first round");
  RunSeconds(0.5);
  for (const KeyCode key : {KeyCode::Tab, KeyCode::Tab, KeyCode::DownArrow, KeyCode::RightArrow}) {
    Press(key);
    EXPECT_EQ(Selected(), "GotIt") << static_cast<int>(key);
  }
  Press(KeyCode::Return);
  WaitUntilGone("Your first round");
  RunSeconds(0.5);
  // The event under the tutorial stayed shut, and the keys go on at the end of the round.
  EXPECT_FALSE(Shows("The Tin Star"));
  EXPECT_EQ(Selected(), "Cactus");
}

// The round goes on however the town's page is left, so the page offers no way back that would lead on.
TEST_F(Board, TheTownsPageAtTheEndOfTheFirstRoundOnlyGoesOn) {
  Chapter(1, 1);
  ShowBoard();
  ClickOn("Got it");
  ClickOn("Bottom/Cactus");
  WaitFor("The town of Millbrook");
  RunSeconds(0.5);
  EXPECT_FALSE(Shows("/Back"));
  Press(KeyCode::Escape);
  RunSeconds(0.5);
  EXPECT_TRUE(Shows("The town of Millbrook"));
  EXPECT_FALSE(Shows("Save and quit"));
  ClickOn("Continue");
  WaitFor("Arriving in Millbrook");
}

TEST_F(Board, TheKeysBeginOnTheTussleInARoundThatEndsTheYear) {
  Chapter(2, 3);
  ShowBoard();
  RunSeconds(0.5);
  Press(KeyCode::DownArrow);
  EXPECT_EQ(Selected(), "Tussle");
}

TEST_F(Board, FiresTheBulletsAtTheEndOfTheRound) {
  // Each bullet takes one bandit, those that the card brings included, and what is left of either stays.
  struct Night {
    int bandits, bullets, banditsLeft, bulletsLeft;
  };
  for (const Night& night : {Night{0, 9, 0, 6}, {2, 4, 1, 0}, {1, 4, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << night.bandits << " bandits, " << night.bullets << " bullets");
    Relaunch();
    EnterQuietly();
    TMDCampaignDataController& campaign = Chapter(2, 1);
    for (BanditCardDefinition& card : campaign.campaignDefinition.chapters[1].banditDeck) {
      card.banditsAdded = 3;
      card.bulletsAdded = 0;
    }
    campaign.bandits = night.bandits;
    campaign.bullets = night.bullets;
    ShowBoard();
    EndRound("");
    EXPECT_EQ(campaign.bandits, night.banditsLeft);
    EXPECT_EQ(campaign.bullets, night.bulletsLeft);
  }
}

TEST_F(Board, EntersTheWrangleForAPlayerWhoNeverChose) {
  TMDCampaignDataController& campaign = Chapter(4, 7);
  ShowBoard();
  EndRound("We won");
  EXPECT_EQ(campaign.currentRound, 8);
  EXPECT_TRUE(campaign.IsCompleted("EV_4_01c"));
  EXPECT_THAT(campaign.EventChoices().at("EV_4_01c"), ElementsAre(0));
}

// The pistol starts the competition in its own year. Each wrangle of the player's counts for them, and a herd
// wrangled at the cactus counts for the town while the competition runs.
TEST_F(Board, TheWranglingCompetitionCountsBothSidesWhileItRuns) {
  TMDCampaignDataController& campaign = Chapter(4, 4);
  campaign.SetEventChoice("EV_4_01c", 0);
  campaign.CompleteEvent("EV_4_01c");
  CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().MenusScope(),
                               std::make_shared<TMDGameplayPrompt>(Flavors{"TMDWranglingCompetition"})));
  ClickOn("Fire the starting pistol");
  ClickOn("Continue");
  WaitFor("Wrangle at the river");
  EXPECT_EQ(campaign.wranglingCompetitionYear, 2);
  ClickOn("Wrangle at the river");
  ClickOn("/Cows5");
  ClickOn("/Confirm");
  Await([&] { return campaign.IsCompleted("EV_4_04c"); });
  EXPECT_EQ(campaign.playerWrangleTotal, 5);
  // The competition's own card brings four cows, enough for a wrangle.
  ClickOn("Bottom/Cactus");
  ClickOn("Wrangle them");
  WaitUntilGone("Arriving in Millbrook");
  EXPECT_EQ(campaign.millbrookWrangleTotal, 4);
  EXPECT_EQ(campaign.cows, 0);
  const auto& board = *runtime::FindComponentOfType<TMDGameplayPromptBehaviour>();
  EXPECT_EQ(board.playerWrangleScore->Text(), "5");
  EXPECT_EQ(board.millbrookWrangleScore->Text(), "4");
  EXPECT_EQ(Read(CampaignFile("Board")).at("chapters").at(0).at("millbrookWrangleTotal"), 4);
}

TEST_F(Board, EndsAChoiceEventWhoseFileHoldsMoreChoicesThanItAsks) {
  TMDCampaignDataController& campaign = Chapter(3, 4);
  campaign.SetEventChoice("EV_3_03c", 2);
  ShowBoard();
  ClickOn("Bottom/Cactus");
  ClickOn("You won");
  ClickOn("/Dismiss");
  WaitFor("Arriving in Millbrook");
  EXPECT_TRUE(campaign.IsCompleted("EV_3_03c"));
  EXPECT_THAT(campaign.EventChoices().at("EV_3_03c"), ElementsAre(2, 1));
}

TEST_F(Board, ScoresAfterTheLastTussle) {
  TMDCampaignDataController& campaign = Chapter(1, 8);
  const auto board = ShowBoard();
  ClickOn("Bottom/Tussle");
  ClickOn("We lost");
  ClickOn("/Dismiss");
  WaitUntilGone("Events");
  EXPECT_EQ(board->Result(), GameplayResult::Score);
  EXPECT_EQ(campaign.currentRound, 8);
  EXPECT_EQ(campaign.bandits, 1);
}

}  // namespace
