/*
 * Pairs the authored records of a solo game with their JSON member names and checks the values
 * that were read. Each `Describe` lists names and fields, and each `Resolve` tests the record's
 * own texts, weights and ranges. `SoloEncounterData` is the root: it passes its four lists to
 * `ResolveAll`, and then checks what no single record can show, namely that the lists as a whole
 * leave something to draw.
 */
#include "companions/barrow/data/solo_data.h"

#include "companions/barrow/data/content_place.h"

namespace barrow {
namespace {

// Serves two checks that belong together: no event discards more cards than this, and no quest may
// leave fewer positions open.
constexpr int kMostDiscards = 2;
constexpr int kMostCubes = 4;
constexpr int kLongestQuest = 8;

}  // namespace

void OutcomeIconData::Describe(MemberList& members) {
  members.Add("icon", icon).Add("cubes", cubes).Add("isThreatIcon", isThreatIcon);
}

void OutcomeIconData::Resolve(const ContentPlace& place) const {
  if (!icon.empty()) {
    place.RequireIcon(icon);
  }
  place.At("cubes").RequireBetween(cubes, 0, kMostCubes);
}

void SoloQuestData::Describe(MemberList& members) {
  members.Add("id", id).Add("title", title).Add("complete", complete).Add("failed", failed);
  members.Add("defaultTimer", defaultTimer).Add("minimumTurn", minimumTurn).Add("probability", probability);
  members.Add("invalidDiscards", invalidDiscards);
}

void SoloQuestData::Resolve(const ContentPlace& place) const {
  place.RequireTexts({title, complete, failed});
  place.RequireWeight(probability);
  // The field's default of 0 lies outside this range, so a quest that leaves its timer out does
  // not pass.
  place.At("defaultTimer").RequireBetween(defaultTimer, 1, kLongestQuest);
  for (const int position : invalidDiscards) {
    place.At("invalidDiscards").RequireBetween(position, 1, kCardPositions);
  }
  // With 5 positions, three protected ones leave 2 and pass, while four leave 1 and fail.
  // `std::ssize` is signed, so a list longer than the row gives a negative number instead of
  // wrapping round to a huge one.
  place.At("invalidDiscards")
      .Require(kCardPositions - std::ssize(invalidDiscards) >= kMostDiscards,
               "Two positions must be left to discard from.");
}

void SoloQuestBonusData::Describe(MemberList& members) {
  members.Add("id", id).Add("title", title).Add("minimumTurn", minimumTurn);
  members.Add("maxOccurrences", maxOccurrences).Add("icon", icon).Add("probability", probability);
}

void SoloQuestBonusData::Resolve(const ContentPlace& place) const {
  place.RequireText(title);
  place.RequireWeight(probability);
  icon.Resolve(place.At("icon"));
}

void QuestPenaltyData::Describe(MemberList& members) {
  members.Add("id", id).AddRequired("key", key).Add("title", title).Add("minimumTurn", minimumTurn);
  // This member name has a single r, unlike the bonus's `maxOccurrences`, and the authored files
  // must spell it the same way.
  members.Add("maxOccurences", maxOccurences).Add("icon", icon).Add("probability", probability);
}

void QuestPenaltyData::Resolve(const ContentPlace& place) const {
  place.RequireText(title);
  place.RequireWeight(probability);
  icon.Resolve(place.At("icon"));
}

void EnemyEventConditionData::Describe(MemberList& members) { members.Add("title", title); }

void EnemyEventConditionData::Resolve(const ContentPlace& place) const { place.RequireText(title); }

void EnemyEventData::Describe(MemberList& members) {
  members.Add("id", id).Add("title", title).Add("weight", weight).Add("penalties", penalties);
  members.Add("conditions", conditions).Add("cardsToDiscard", cardsToDiscard);
}

void EnemyEventData::Resolve(const ContentPlace& place) {
  place.RequireText(title);
  place.RequireWeight(static_cast<float>(weight));
  // An event must state its number of cards, because the default of 0 fails here.
  place.At("cardsToDiscard").RequireBetween(cardsToDiscard, 1, kMostDiscards);
  place.Bind("penalties", penalties);
  place.ResolveAll("conditions", conditions);
}

void SoloEncounterData::Describe(MemberList& members) {
  members.Add("id", id).Add("quests", quests).Add("bonuses", bonuses).Add("penalties", penalties);
  members.Add("enemyEvents", enemyEvents);
}

void SoloEncounterData::Resolve(const ContentPlace& place) {
  place.ResolveAll("quests", quests);
  place.ResolveAll("bonuses", bonuses);
  place.ResolveAll("penalties", penalties);
  place.ResolveAll("enemyEvents", enemyEvents);

  const auto isOpeningQuest = [](const SoloQuestData& quest) { return quest.minimumTurn <= 0; };
  // The two limits mark "endless" differently: a bonus needs a negative number, while a penalty
  // also takes 0. A `maxOccurrences` of 0 therefore does not count as endless here, though the
  // same number on a penalty does.
  const auto isEndlessBonus = [](const SoloQuestBonusData& bonus) {
    return bonus.minimumTurn <= 0 && bonus.maxOccurrences < 0;
  };
  const auto isEndlessPenalty = [](const QuestPenaltyData& penalty) {
    return penalty.minimumTurn <= 0 && penalty.maxOccurences <= 0;
  };
  // `any_of` is false for an empty list, so this and the next two checks also reject an encounter
  // without quests, bonuses or penalties.
  place.At("quests").Require(std::ranges::any_of(quests, isOpeningQuest), "None can be drawn on turn 0.");
  place.At("bonuses").Require(std::ranges::any_of(bonuses, isEndlessBonus), "One must always be available.");
  place.At("penalties")
      .Require(std::ranges::any_of(penalties, isEndlessPenalty), "One must always be available.");
  place.At("enemyEvents").Require(!enemyEvents.empty(), "There are none.");
}

}  // namespace barrow
