/*
 * Reads conditions and a scoring method from JSON, as content files hold them, and evaluates them
 * against a live campaign. Each test sets the campaign controller's fields directly, and IsValid,
 * Rating and CalculateGrade then read them from there. The chances in the tables are 0 or 1, so
 * that a random draw cannot change a result.
 */
#include <gmock/gmock.h>

#include "crypts_test.h"

namespace crypts {
namespace {

class CryptsConditions : public CryptsTest {
 protected:
  CryptsConditions() { Enter(false); }

  /// Reads one condition as a content file writes it.
  static PredicatePtr Condition(const std::string& json) {
    // Inside this class the plain name means this function, so the type needs its namespace.
    return runtime::ReadContent<crypts::Condition>("test.json", json).predicate;
  }
};

TEST_F(CryptsConditions, HoldAgainstTheLiveChapter) {
  CryptsCampaignDataController& data = Data();
  data.StartNewCampaign("Cond");
  // "b" comes twice, so "a" then "b" holds in order through the second one, while no "a" follows
  // "c".
  data.completedEvents = {"b", "a", "c", "b"};
  // One entry for each ended round, so four of them in round 5. Three rounds back is round 2,
  // where "y" stands; nine back lies before the first round, and zero back is the current round,
  // which has no entry yet. The last two rounds are empty, and a third reaches "y".
  data.displayedCollapses = {"x", "y", std::nullopt, std::nullopt};
  data.currentRound = 5;
  data.difficulty = 1;
  // An event can hold several choices, and a required one may stand anywhere among them.
  data.eventChoices["e"] = {2, 0};
  // With an empty list, "all" holds and "any" does not. A chance of 1 still fails before its
  // starting round, here 6 in round 5.
  const std::vector<std::pair<std::string, bool>> cases{
      {R"({"kind": "OrderedAllEventsCompleted", "eventIDs": ["a", "b"]})", true},
      {R"({"kind": "OrderedAllEventsCompleted", "eventIDs": ["c", "a"]})", false},
      {R"({"kind": "AllEventsCompleted", "eventIDs": []})", true},
      {R"({"kind": "AnyEventsCompleted", "eventIDs": []})", false},
      {R"({"kind": "AnyEventsNotCompleted", "eventIDs": ["a", "z"]})", true},
      {R"({"kind": "AllEventsNotCompleted", "eventIDs": ["z", "a"]})", false},
      {R"({"kind": "CollapseShownOnPreviousRound", "collapseID": "y", "rounds": 3})", true},
      {R"({"kind": "CollapseShownOnPreviousRound", "collapseID": "y", "rounds": 9})", false},
      {R"({"kind": "CollapseShownOnPreviousRound", "collapseID": "y", "rounds": 0})", false},
      {R"({"kind": "NoCollapseShownForRounds", "rounds": 2})", true},
      {R"({"kind": "NoCollapseShownForRounds", "rounds": 3})", false},
      {R"({"kind": "NoCollapseShownForRounds", "rounds": 0})", true},
      {R"({"kind": "CollapseNotShown", "collapseID": "x"})", false},
      {R"({"kind": "EventChoice", "eventID": "e", "requiredChoice": 0})", true},
      {R"({"kind": "EventChoice", "eventID": "f", "requiredChoice": 0})", false},
      {R"({"kind": "OnRounds", "onRounds": [1, 5]})", true},
      {R"({"kind": "Difficulty", "requiredDifficulty": 2})", false},
      {R"({"kind": "PercentChance", "collapseID": "x", "startingRound": 6, "baseChance": 1, "chanceNotDisplayed": 1,
           "chanceDisplayed": 1, "rounds": 1})",
       false},
      {R"({"kind": "PercentChance", "collapseID": "y", "startingRound": 2, "baseChance": 0, "chanceNotDisplayed": 0,
           "chanceDisplayed": 1, "rounds": 3})",
       true},
  };
  for (const auto& [json, holds] : cases) {
    EXPECT_EQ(Condition(json)->IsValid(data), holds) << json;
  }
}

// Before the first round ends there are no collapses, choices or prisoners to read, and the chances draw
// from the first round on.
TEST_F(CryptsConditions, HoldOnACampaignThatHasJustBegun) {
  CryptsCampaignDataController& data = Data();
  data.StartNewCampaign("Fresh");
  // NoCollapseShownForRounds fails here although nothing was shown, because no round has ended yet
  // to count. Prisoner 0 fails as well, since no choice is -1.
  const std::vector<std::pair<std::string, bool>> cases{
      {R"({"kind": "EventActive", "eventID": "EV_1_01"})", true},
      {R"({"kind": "EventActive", "eventID": "EV_1_02"})", false},
      {R"({"kind": "EventChoice", "eventID": "EV_1_03", "requiredChoice": 0})", false},
      {R"({"kind": "CollapseShown", "collapseID": "x"})", false},
      {R"({"kind": "CollapseNotShown", "collapseID": "x"})", true},
      {R"({"kind": "CollapseShownOnPreviousRound", "collapseID": "x", "rounds": 1})", false},
      {R"({"kind": "NoCollapseShownForRounds", "rounds": 1})", false},
      {R"({"kind": "PercentChance", "collapseID": "x", "startingRound": 1, "baseChance": 1, "chanceNotDisplayed": 0,
           "chanceDisplayed": 0, "rounds": 2})",
       true},
      {R"({"kind": "PlayerStatus", "requiredStatus": "Invalid"})", true},
      {R"({"kind": "PrisonerChoice", "prisonerID": 0})", false},
      {R"({"kind": "PortalUsedThisRound"})", false},
  };
  for (const auto& [json, holds] : cases) {
    EXPECT_EQ(Condition(json)->IsValid(data), holds) << json;
  }
}

TEST_F(CryptsConditions, TheChapterGradeFollowsTheWorkedExample) {
  CryptsCampaignDataController& data = Data();
  data.StartNewCampaign("Grade");
  // This chart overlaps and stops at 99, which ReadContent accepts; a chapter read through
  // ParseContent must have a chart that reaches the highest int.
  ScoringMethod method = runtime::ReadContent<ScoringMethod>("test.json", R"({"scoreOffset": 20,
      "artifactBonuses": [{"artifactID": "artifact_5", "ratingBonus": 2}],
      "extrasBonuses": [{"extraID": "x", "ratingBonus": 1}],
      "playerStatusBonuses": [{"playerStatus": "Escaped", "ratingBonus": 3}, {"playerStatus": "Escaped", "ratingBonus": 50}],
      "objectiveBonuses": [{"objective": "Gems", "ratingBonus": 1}],
      "gradeChart": [{"minRating": 0, "maxRating": 17, "grade": "Low"}, {"minRating": 18, "maxRating": 30, "grade": "High"},
                     {"minRating": 18, "maxRating": 99, "grade": "Shadowed"}]})");
  data.totalScore = 63;
  data.artifactsStolen = {"artifact_5"};
  data.playerStatus = PlayerStatus::Escaped;
  data.completedEvents = {"x"};
  data.gems = 4;
  // The score gives (63 - 20) / 5 = 8, cut down from 8.6. The artifact adds 2, the extra 1, the
  // first Escaped bonus 3 and four gems 1 each: 8 + 2 + 1 + 3 + 4 = 18. The second Escaped bonus
  // of 50 is not added.
  EXPECT_EQ(method.Rating(data), 18);
  // Two rows hold 18, and the earlier one wins.
  EXPECT_EQ(method.CalculateGrade(data), "High");

  // Clears the artifact, status, event and gems, so that the ratings below come from the score
  // alone.
  data.ResetCurrentProgress();
  data.totalScore = 16;  // 16 - 20 = -4, which the division takes to 0
  EXPECT_EQ(method.Rating(data), 0);
  // A score far below the offset still gets the lowest grade, though no row of the chart goes
  // below 0.
  data.totalScore = -200;
  EXPECT_EQ(method.CalculateGrade(data), "Low");
  // (1000 - 20) / 5 = 196 lies past the last row, which gives no grade at all rather than the
  // nearest one.
  data.totalScore = 1000;
  EXPECT_EQ(method.CalculateGrade(data), std::nullopt);
}

}  // namespace
}  // namespace crypts
