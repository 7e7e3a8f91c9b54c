/*
 * Turns the outcome of a chapter into rating. Each criterion reads values, completed events or
 * recovered artifacts from the encounter and adds its share to the running `Rating`, with side
 * goals counted in `Bonus` as well. `Resolve` binds links and rejects zero divisors, so it has to
 * come before any scoring. The values that a criterion reads must be set before its
 * `ApplyScoreModifier` runs.
 */
#include "companions/barrow/rules/scoring_criteria.h"

#include <cmath>

#include "companions/barrow/data/content_place.h"
#include "companions/barrow/model/solo_campaign.h"
#include "runtime/json/wire_types.h"

namespace barrow {
namespace {

using OperationUtil::ApplyModifier;

// Adds to what is stored, so applying a criterion twice counts it twice. A goal bonus of 3 on a
// rating of 10 gives `Rating` 13 and raises `Bonus` by 3; `Bonus` is thus a part of the rating,
// not an extra to add to it.
void AddRating(SoloCampaignEncounter& encounter, int amount, bool isGoalBonus = false) {
  encounter.SetValueFor(PlayerValues::Rating, encounter.GetValueFor(PlayerValues::Rating) + amount);
  if (isGoalBonus) {
    encounter.SetValueFor(PlayerValues::Bonus, encounter.GetValueFor(PlayerValues::Bonus) + amount);
  }
}

// Integer division would round towards zero. This rounds down for negative values too: -7 by 2
// gives -4, not -3.
int DivideRoundingDown(int value, int divisor) {
  return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

}  // namespace

void NumericScoringCriteria::Describe(MemberList& members) {
  members.Add("icon", icon).Add("title", title).AddRequired("dataKey", dataKey).Add("rowLabel", rowLabel);
}

void NumericScoringCriteria::Resolve(const ContentPlace& place,
                                     const SoloCampaignEncounterData& /*chapter*/) {
  // Without a cell there is nothing to show, so the texts and the icon may be missing.
  if (!HasCell()) return;
  place.RequireTexts({title, rowLabel});
  place.RequireIcon(icon);
}

void BonusForX::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  AddRating(encounter, encounter.GetValueFor(dataKey) * bonus, isGoalBonus);
}

void BonusForX::Describe(MemberList& members) {
  members.Add("bonus", bonus).Add("isGoalBonus", isGoalBonus);
  NumericScoringCriteria::Describe(members);
}

void BonusForEveryX::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  // Only full groups count, so the division comes before the multiplication: a value of 7 with
  // `forEach` 3 and `bonus` 2 gives 2 * 2 = 4.
  AddRating(encounter, DivideRoundingDown(encounter.GetValueFor(dataKey), forEach) * bonus, isGoalBonus);
}

void BonusForEveryX::Describe(MemberList& members) {
  members.Add("bonus", bonus).Add("forEach", forEach).Add("isGoalBonus", isGoalBonus);
  NumericScoringCriteria::Describe(members);
}

void BonusForEveryX::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) {
  NumericScoringCriteria::Resolve(place, chapter);
  // The division is done in floating point, where a zero would not stop it but give a result that
  // cannot be cast to int.
  place.At("forEach").Require(forEach != 0, "It must not be 0.");
}

void AdditionalBonusIfXGreater::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  // The threshold itself earns nothing: with 5, a value of 5 gives no bonus, and 6 or 60 give the
  // same flat one.
  if (encounter.GetValueFor(dataKey) > threshold) {
    AddRating(encounter, bonus, isGoalBonus);
  }
}

void AdditionalBonusIfXGreater::Describe(MemberList& members) {
  members.Add("bonus", bonus).Add("threshold", threshold).AddRequired("dataKey", dataKey);
  members.Add("isGoalBonus", isGoalBonus);
}

void BonusForEventCompletion::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  const auto completed = std::ranges::count_if(
      events, [&](const CampaignEventData* event) { return encounter.HasCompleted(event); });
  // The modifier works once on the whole count, not per event, and is applied even when the count
  // is 0.
  AddRating(encounter, ApplyModifier(static_cast<int>(completed), modifier, modifierOp));
}

void BonusForEventCompletion::Describe(MemberList& members) {
  members.Add("modifier", modifier).Add("modifierOp", modifierOp).Add("events", events);
}

void BonusForEventCompletion::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& chapter) {
  chapter.BindEvents(place, "events", events);
}

void ArtifactScore::Describe(MemberList& members) { members.Add("artifact", artifact).Add("score", score); }

void ArtifactScore::Resolve(const ContentPlace& place) { place.Bind("artifact", artifact); }

void ArtifactRecoveredBonus::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  // The scores add up: two recovered artifacts worth 3 and 5 give 8.
  for (const ArtifactScore& entry : artifactScores) {
    if (encounter.HasRecovered(*entry.artifact)) {
      AddRating(encounter, entry.score);
    }
  }
}

void ArtifactRecoveredBonus::Describe(MemberList& members) { members.Add("artifactScores", artifactScores); }

void ArtifactRecoveredBonus::Resolve(const ContentPlace& place,
                                     const SoloCampaignEncounterData& /*chapter*/) {
  place.ResolveAll("artifactScores", artifactScores);
}

void ConvertScoreToRating::ApplyScoreModifier(SoloCampaignEncounter& encounter) const {
  const int score = ApplyModifier(encounter.GetValueFor(PlayerValues::TotalScore), modifier, modifierOp);
  // The modifier has already been applied before the division. A modified score of 17 with
  // `divisor` 5 and `ratingsPerDivisor` 2 gives 3 * 2 = 6.
  AddRating(encounter, DivideRoundingDown(score, divisor) * ratingsPerDivisor);
}

void ConvertScoreToRating::Describe(MemberList& members) {
  members.Add("modifier", modifier).Add("modifierOp", modifierOp).Add("divisor", divisor);
  members.Add("ratingsPerDivisor", ratingsPerDivisor);
}

void ConvertScoreToRating::Resolve(const ContentPlace& place, const SoloCampaignEncounterData& /*chapter*/) {
  place.At("divisor").Require(divisor != 0, "It must not be 0.");
}

void RegisterScoringCriteria() {
  runtime::RegisterWireTypes<NumericScoringCriteria, BonusForX, BonusForEveryX, AdditionalBonusIfXGreater,
                             BonusForEventCompletion, ArtifactRecoveredBonus, ConvertScoreToRating>();
}

}  // namespace barrow
