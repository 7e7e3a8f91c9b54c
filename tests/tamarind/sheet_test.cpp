/*
 * Puts the score prompts on screen, works them by mouse, keyboard and pad, and checks the numbers
 * that they resolve to. Most tests open one category popup at a time through Show, enter
 * something, confirm, and read Result. Before the next popup opens in the same test, "Ann" has to
 * be gone from the screen, because her name is how Show knows that a popup is up. The last two
 * tests go wider: a whole score sheet with its tie-break, and a chapter flow that finds nothing to
 * score.
 */
#include <array>

#include "companions/tamarind/flows/flows.h"
#include "companions/tamarind/prompts/prompts.h"
#include "companions/tamarind/scoring/score_sheet.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/widgets/input_field.h"
#include "tamarind/tamarind_test.h"

namespace {

using namespace tamarind;
using testing::ElementsAre, testing::HasSubstr;

class CategoryScreens : public TamarindTest {
 protected:
  CategoryScreens() { EnterQuietly(); }

  // Displays the prompt and returns once "Ann" is visible; with an older popup still up, the wait
  // would end too soon. The prompt works on the caller's row, and the aces grid writes into it, so
  // the row must outlive the popup. With editing set, the popup starts from the values stored in
  // the row.
  std::shared_ptr<TMDScoringCategoryPrompt> Show(PlayerScore& row, bool editing, std::string category) {
    auto prompt = std::make_shared<TMDScoringCategoryPrompt>(
        row, editing, false, false, DataComposition::Create(std::make_shared<BasicName>("Ann")),
        Flavors{std::move(category)});
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().PopupScope(), prompt));
    WaitFor("Ann");
    return prompt;
  }

  // Needs an open popup, since the object found is used without a check.
  static bool CanConfirm() {
    return runtime::FindObjectByPath("Confirm")->GetComponent<runtime::Button>()->Interactable();
  }
};

TEST_F(CategoryScreens, MiningKeepsTheStoredValueWhenConfirmedUntouched) {
  PlayerScore row{.mining = 10};
  const auto kept = Show(row, true, "Mining");
  ClickOn("/Confirm");
  EXPECT_THAT(kept->Result(), ElementsAre(10));
  WaitUntilGone("Ann");

  // Unlike 10, a stored 7 does not survive an untouched confirm: the result is 0.
  row.mining = 7;
  const auto odd = Show(row, true, "Mining");
  ClickOn("/Confirm");
  EXPECT_THAT(odd->Result(), ElementsAre(0));
}

TEST_F(CategoryScreens, AcesStartAFreshGridWithFreshCounts) {
  PlayerScore row{.aceCounts = {3, 3, 0, 0}};
  const auto fresh = Show(row, false, "Aces");
  // Opening the grid without editing has already cleared the counts in the row itself, before any
  // click.
  EXPECT_THAT(row.aceCounts, ElementsAre(0, 0, 0, 0));
  ClickOn("/Add0");
  // A click changes the row at once, without waiting for Confirm.
  EXPECT_THAT(row.aceCounts, ElementsAre(1, 0, 0, 0));
  ClickOn("/Confirm");
  // The result is the points, not the count: a single ace is worth 0.
  EXPECT_THAT(fresh->Result(), ElementsAre(0));
  WaitUntilGone("Ann");

  row.aceCounts = {7, 0, 0, 0};
  const auto edited = Show(row, true, "Aces");
  // Editing starts from the stored 7, so one off and one on lead back to 7, 0, 0, 0, which scores
  // 18.
  ClickOn("/Remove0");
  ClickOn("/Add0");
  ClickOn("/Confirm");
  EXPECT_THAT(edited->Result(), ElementsAre(18));
}

TEST_F(CategoryScreens, TheAcesGridStandsInTheMiddleOfItsPopup) {
  PlayerScore row;
  Show(row, false, "Aces");
  // The rectangles are measured only after a few frames have run, to let the layout place them.
  RunFrames(3);
  const auto rect = [](const SceneObject& object) {
    return runtime::RectTransform::Of(object)->ScreenRect();
  };
  const SceneObject& line = *runtime::FindObjectByPath("Grid/Row0");
  const Rect first = rect(line.Child(0));
  const Rect last = rect(line.Child(line.ChildCount() - 1));
  const Rect body = rect(*runtime::FindObjectByPath("Grid")->Parent()->Parent());
  // The middle is taken from the outer edges of the end cells, as the row's own rectangle may be
  // wider than its cells. With a first cell at 100 and a last one at 300 that is 50 wide, it lies
  // at (100 + 300 + 50) / 2 = 225.
  EXPECT_NEAR((first.x + last.x + last.width) / 2, body.x + (body.width / 2), 1);
}

TEST_F(CategoryScreens, TombstonesAndHorseshoesStoreTheirPoints) {
  PlayerScore row;
  const auto tombstones = Show(row, false, "Tombstones");
  ClickOn("/Value");
  Type("4");
  // Two points for each tombstone. Waiting for the text makes sure that the typed number has been
  // taken in before Confirm.
  WaitFor("Worth 8 points");
  ClickOn("/Confirm");
  EXPECT_THAT(tombstones->Result(), ElementsAre(8));
  WaitUntilGone("Ann");

  // An emptied field counts no tombstones, and the field takes no letters.
  const auto cleared = Show(row, false, "Tombstones");
  ClickOn("/Value");
  Type("4");
  WaitFor("Worth 8 points");
  Press(KeyCode::Backspace);
  WaitFor("Worth 0 points");
  ClickOn("/Confirm");
  EXPECT_THAT(cleared->Result(), ElementsAre(0));
  WaitUntilGone("Ann");
  const auto lettered = Show(row, false, "Tombstones");
  ClickOn("/Value");
  Type("abc1.5");
  // The letters and the point are dropped, which leaves 15, worth 30 points.
  WaitFor("Worth 30 points");
  ClickOn("/Confirm");
  EXPECT_THAT(lettered->Result(), ElementsAre(30));
  WaitUntilGone("Ann");
  // Nobody collects fewer than no tombstones: a minus sign is a slip, which keeps the last points.
  const auto negative = Show(row, false, "Tombstones");
  ClickOn("/Value");
  Type("3");
  // Home puts the caret before the 3, so that the minus sign would make -3.
  Press(KeyCode::Home);
  Type("-");
  RunFrames(2);
  EXPECT_TRUE(Shows("Worth 6 points"));
  ClickOn("/Confirm");
  EXPECT_THAT(negative->Result(), ElementsAre(6));
  WaitUntilGone("Ann");

  row.horseshoes = -3;
  const auto horseshoes = Show(row, true, "Horseshoes");
  // Horseshoes are stored as a loss but shown as a plain count: -3 appears as 3, and confirming
  // turns it back into -3.
  WaitFor("3");
  ClickOn("/Confirm");
  EXPECT_THAT(horseshoes->Result(), ElementsAre(-3));
  WaitUntilGone("Ann");

  // A count below nothing would pay for the horseshoes, so it waits for a count that is.
  const auto paid = Show(row, false, "Horseshoes");
  ClickOn("/Value");
  Type("-5");
  RunFrames(2);
  EXPECT_FALSE(CanConfirm());
  EXPECT_FALSE(paid->Resolved());
  ClickOn("/Value");
  // The caret has to stand at the end, so that two backspaces remove the whole of "-5".
  Press(KeyCode::End);
  Press(KeyCode::Backspace);
  Press(KeyCode::Backspace);
  Type("5");
  ClickOn("/Confirm");
  EXPECT_THAT(paid->Result(), ElementsAre(-5));
}

TEST_F(CategoryScreens, APadStepsAScoreFromNothingUpAndItsMovesLeaveTheFieldOnceItStops) {
  using enum KeyCode;
  PlayerScore row;
  const auto score = Show(row, false, "EndOfYear4");
  ClickOn("/Value");
  // The pad's first press wakes it; its south button on the field begins stepping, and its east ends it.
  Pad({PadNorth, PadSouth, PadDown, PadDown});
  // The field began empty, and two steps down leave it at 0 rather than at -2.
  EXPECT_EQ(runtime::FindObjectByPath("Value")->GetComponent<runtime::InputField>()->Text(), "0");
  // Two steps up give 2. East must come before the last press down, which then moves the selection
  // to Confirm instead of lowering the score.
  Pad({PadUp, PadUp, PadEast, PadDown});
  EXPECT_EQ(Selected(), "Confirm");
  Pad({PadSouth});
  EXPECT_THAT(score->Result(), ElementsAre(2));
}

TEST_F(CategoryScreens, APadWokenOnAScoreBelowNothingKeepsItAndStepsItOnlyTowardsNothing) {
  using enum KeyCode;
  PlayerScore row;
  row.endOfYear4Score = -3;
  const auto score = Show(row, true, "EndOfYear4");
  const auto text = [] {
    return runtime::FindObjectByPath("Value")->GetComponent<runtime::InputField>()->Text();
  };
  ClickOn("/Value");
  // Neither waking the pad nor beginning to step lifts the score to 0, and a step down does not
  // take it lower.
  Pad({PadNorth, PadSouth, PadDown});
  EXPECT_EQ(text(), "-3");
  Pad({PadUp});
  EXPECT_EQ(text(), "-2");
  // East ends the stepping, down moves to Confirm and south presses it, so the -2 is what gets
  // stored.
  Pad({PadEast, PadDown, PadSouth});
  EXPECT_THAT(score->Result(), ElementsAre(-2));
}

TEST_F(CategoryScreens, ConfirmCanBePressedOnlyOnceEveryFieldHoldsANumber) {
  PlayerScore row;
  const auto buildings = Show(row, false, "Buildings");
  RunFrames(2);
  EXPECT_FALSE(CanConfirm());
  ClickOn("/Value");
  // A minus sign by itself is not a number yet; with the 7 after it, it becomes -7, which
  // buildings accept.
  Type("-");
  RunFrames(2);
  EXPECT_FALSE(CanConfirm());
  Type("7");
  RunFrames(2);
  EXPECT_TRUE(CanConfirm());
  ClickOn("/Confirm");
  EXPECT_THAT(buildings->Result(), ElementsAre(-7));
  WaitUntilGone("Ann");

  const auto partners = Show(row, false, "Partners");
  ClickOn("/First");
  Type("4");
  RunFrames(2);
  // One filled field out of two is not enough.
  EXPECT_FALSE(CanConfirm());
  ClickOn("/Second");
  Type("5");
  RunFrames(2);
  EXPECT_TRUE(CanConfirm());
  ClickOn("/Confirm");
  // The numbers come back in the order of the fields, first and then second.
  EXPECT_THAT(partners->Result(), ElementsAre(4, 5));
}

// Three players on 40, 40 and 35: the tie-break offers the two on 40, and gives the win to the one chosen or
// to both.
TEST_F(CategoryScreens, TheTieBreakGivesTheWinToTheOneChosenOrSharesIt) {
  for (const auto& [choice, winners] :
       {std::pair{"/Tied1", std::vector{false, true, false}}, {"/Share", {true, true, false}}}) {
    SCOPED_TRACE(choice);
    TMDScoreDataController& scores = Scores();
    scores.StartNewGame(3);
    const std::array totals{40, 40, 35};
    for (std::size_t index = 0; index < totals.size(); ++index) {
      // Every category holds something, so the sheet opens with all of them entered.
      PlayerScore& row = scores.PlayerScores()[index];
      // The other categories add up to -1 + 1 + 2 + 1 + 2 + 1 = 6, so taking 6 off here brings the
      // row to its intended total: 34 + 6 = 40, or 29 + 6 = 35. Assigning the whole row also drops
      // a winner mark from the pass before.
      row = {.endOfYear4Score = totals[index] - 6,
             .horseshoes = -1,
             .buildings = 1,
             .tombstones = 2,
             .acesTotal = 1,
             .mining = 2,
             .partnerTotal = 1};
      row.totalScore = row.SumOfCategories();
    }
    const auto sheet = std::make_shared<TMDScoreEntryPrompt>(false);
    CommandUtil::Execute(Display(Finder::Find<TMDScreenController>().MenusScope(), sheet));
    ClickOn("Finish");
    WaitFor("/Tied1");
    // The third player, on 35, is not among those offered.
    EXPECT_FALSE(Shows("/Tied2"));
    ClickOn(choice);
    // The winner marks are read only once the sheet has resolved, as the choice is handled over
    // later frames.
    Await([&] { return sheet->Resolved(); });
    std::vector<bool> marked;
    for (const PlayerScore& row : scores.PlayerScores())
      marked.push_back(row.winner);
    EXPECT_EQ(marked, winners);
    // The old sheet has to be gone before the next pass, or its "Finish" could be the one clicked.
    Await([] { return !runtime::FindComponentOfType<TMDScoreEntryPromptBehaviour>(); });
  }
}

TEST_F(CategoryScreens, AChapterWithoutAScoringScreenReturnsToTheLanding) {
  TMDCampaignDataController& campaign = Campaign();
  campaign.StartNewCampaign("Bare");
  // A new campaign stands on its first chapter, so this is the one that the flow looks at.
  campaign.campaignDefinition.chapters[0].scoringScreens.clear();
  campaign.earnedTitle = "Deputy";
  StartFlow<TMDChapterCompleteFlow>();
  WaitFor("Play the campaign");
  // Exactly one error is expected; a second one would fail the match as well.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No valid scoring definition found!")));
}

}  // namespace
