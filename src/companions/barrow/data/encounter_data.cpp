/*
 * Rolls how severe a monster's attack is, and describes and checks the encounters of a game for
 * several players. An encounter resolves its monster, which resolves its own thresholds and
 * attacks, and then its events. The last check looks at the events as a whole, to ensure that
 * enough of them are mild.
 */
#include "companions/barrow/data/encounter_data.h"

#include <set>

#include "companions/barrow/data/content_place.h"
#include "runtime/core/random.h"

namespace barrow {

// One roll is split into three parts, and angryCeiling is the width of the second, not its upper
// end. With 0.5 and 0.3, a roll of 0.4 is Calm, 0.6 is Angry as it lies below 0.8, and 0.9 is
// Furious.
MonsterSeverity AttackThreshold::Roll() const {
  const float roll = runtime::Random::Value();
  if (roll < calmCeiling) return MonsterSeverity::Calm;
  return roll < calmCeiling + angryCeiling ? MonsterSeverity::Angry : MonsterSeverity::Furious;
}

void AttackThreshold::Describe(MemberList& members) {
  members.AddRequired("threshold", threshold)
      .Add("calmCeiling", calmCeiling)
      .Add("angryCeiling", angryCeiling);
}

void AttackThreshold::Resolve(const ContentPlace& place) const {
  place.Require(std::min(calmCeiling, angryCeiling) >= 0 && std::max(calmCeiling, angryCeiling) <= 1,
                "Ceilings lie between 0 and 1.");
}

// Severity and threat cost must be given, since their defaults, Calm and 0, would pass for
// authored values.
void MonsterAttack::Describe(MemberList& members) {
  members.Add("id", id).AddRequired("severity", severity).Add("attackName", attackName);
  members.Add("effectDescription", effectDescription).AddRequired("threatCost", threatCost);
  members.Add("gameLimit", gameLimit).Add("probability", probability);
}

void MonsterAttack::Resolve(const ContentPlace& place) const {
  place.RequireTexts({attackName, effectDescription});
  place.RequireWeight(probability);
}

void MonsterData::Describe(MemberList& members) {
  members.Add("id", id).Add("monsterName", monsterName).Add("monsterDescription", monsterDescription);
  members.Add("attackThresholds", attackThresholds)
      .Add("moodArt", moodArt)
      .Add("monsterAttacks", monsterAttacks);
}

void MonsterData::Resolve(const ContentPlace& place) {
  constexpr std::size_t kMoods = 3;
  place.RequireTexts({monsterName, monsterDescription});
  // ArtFor uses the severity as an index, so the pictures must stand in the order Calm, Angry,
  // Furious.
  place.At("moodArt").Require(moodArt.size() == kMoods, "Each of the three moods needs a picture.");
  for (const std::string& art : moodArt) {
    place.At("moodArt").RequireArt(art);
  }
  // The empty braces keep the default less-than, which is applied to the threshold of each band.
  place.At("attackThresholds")
      .Require(attackThresholds.size() == kMoods &&
                   std::ranges::is_sorted(attackThresholds, {}, &AttackThreshold::threshold),
               "Three rising thresholds are needed.");
  place.ResolveAll("attackThresholds", attackThresholds);
  place.ResolveAll("monsterAttacks", monsterAttacks);
}

void PlayerEventData::Describe(MemberList& members) {
  members.Add("id", id).Add("eventIcon", eventIcon).Add("eventName", eventName);
  members.AddRequired("threat", threat).AddRequired("category", category);
}

void PlayerEventData::Resolve(const ContentPlace& place) const {
  place.RequireText(eventName);
  place.RequireIcon(eventIcon);
}

void EncounterData::Describe(MemberList& members) {
  members.Add("id", id).AddRequired("monster", monster).Add("events", events);
}

void EncounterData::Resolve(const ContentPlace& place) {
  // A single member does not go through ResolveAll, so the monster's id is claimed by hand.
  place.At("monster").Declare(monster);
  monster.Resolve(place.At("monster"));
  place.ResolveAll("events", events);

  // Counts categories, not events: mild ones in Gold, Gold and Boots make two, which is too few.
  // Three let an encounter be filled with different categories even without an event of high
  // threat.
  std::set<EventCategory> mildCategories;
  for (const PlayerEventData& event : events) {
    if (event.threat < kThreatThreshold) {
      mildCategories.insert(event.category);
    }
  }
  place.At("events").Require(
      std::ssize(mildCategories) >= kNumOfEvents,
      fmt::format("{} categories need an event with a threat below {}.", kNumOfEvents, kThreatThreshold));
}

}  // namespace barrow
