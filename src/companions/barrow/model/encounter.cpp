/*
 * Plays out the meeting with a monster: events are drawn, threat builds up, and attacks are rolled
 * and paid for. `AddThreat` raises `severity` and `currentThreat` together. The first selects the
 * mood and the attack table, while the second sets the chance of an attack and limits what it may
 * cost. `RollAttack` only chooses; the price is taken when `Spend` is called, and it lowers
 * `currentThreat` alone. `Relink` finds the authored data again by the saved ids.
 */
#include "companions/barrow/model/encounter.h"

#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/rules/draws.h"
#include "foundation/util/list_util.h"

namespace barrow {
namespace {

using Utils::ListUtil::TakeAtRandom;
using Category = std::vector<const PlayerEventData*>;

std::vector<Category> GroupByCategory(const std::vector<PlayerEventData>& events) {
  std::vector<Category> categories;
  for (const PlayerEventData& event : events) {
    // A new category receives its first event at once, so `front()` has an element for each one
    // compared here. The pointers lead into `events`, which must outlive the groups.
    const auto found = std::ranges::find(categories, event.category,
                                         [](const Category& category) { return category.front()->category; });
    (found == categories.end() ? categories.emplace_back() : *found).push_back(&event);
  }
  return categories;
}

// An event exactly at the threshold already counts as severe.
bool IsSevere(const PlayerEventData* event) { return event->threat >= kThreatThreshold; }

void RemoveSevereEvents(std::vector<Category>& categories) {
  for (Category& category : categories) {
    std::erase_if(category, IsSevere);
  }
  // Categories left empty must go, or `DrawEvents` could pick one with nothing to draw from.
  std::erase(categories, Category());
}

}  // namespace

std::string EncounterAttack::ToString() const {
  return fmt::format("[EncounterAttack {} severity={}, cost:{}]", data->attackName,
                     barrow::ToString(data->severity), data->threatCost);
}

void EncounterAttack::Describe(MemberList& members) {
  members.Add("dataID", dataID).Add("numOccurences", numOccurences);
}

std::shared_ptr<EncounterAttack> ToAttack(const MonsterAttack& data) {
  return std::make_shared<EncounterAttack>(EncounterAttack{.data = &data});
}

Monster ToMonster(const MonsterData& data) {
  Monster monster{.data = &data};
  for (const MonsterAttack& attack : data.monsterAttacks) {
    monster.attacks.push_back(ToAttack(attack));
  }
  return monster;
}

void Monster::AddThreat(int threat) {
  severity += threat;
  currentThreat += threat;
}

MonsterSeverity Monster::MoodForSeverity() const {
  // Counts the thresholds that lie below the severity and uses the count as the mood. With 10, 20
  // and 30, a severity of 20 passes only the first and gives mood 1, and 21 gives mood 2. Further
  // bands cannot lift it above `Furious`.
  const auto passed = std::ranges::count_if(
      data->attackThresholds, [&](const AttackThreshold& band) { return band.threshold < severity; });
  return std::min(static_cast<MonsterSeverity>(passed), MonsterSeverity::Furious);
}

std::shared_ptr<EncounterAttack> Monster::RollAttack() const {
  const std::vector<AttackThreshold>& tables = data->attackThresholds;
  // Takes the first table whose threshold is above the severity, so the thresholds must rise. With
  // 10, 20 and 30, a severity of 19 uses the table of 20, and 20 that of 30. From 30 on the last
  // table serves, so there must be at least one.
  const auto above =
      std::ranges::find_if(tables, [&](const AttackThreshold& band) { return band.threshold > severity; });
  const AttackThreshold& table = above == tables.end() ? tables.back() : *above;

  // When nothing qualifies at the rolled level, the next milder one is tried, down to 0. If level
  // 2 is rolled with a threat of 5 and its only attack costs 8, the search goes on at level 1.
  // Null means that no level had an attack to offer.
  for (auto level = static_cast<int>(table.Roll()); level >= 0; --level) {
    const auto qualifies = [&](const std::shared_ptr<EncounterAttack>& attack) {
      const MonsterAttack& rules = *attack->data;
      return static_cast<int>(rules.severity) == level && rules.threatCost <= currentThreat &&
             (rules.gameLimit < 0 || attack->numOccurences < rules.gameLimit);
    };
    const auto weightOf = [](const auto& attack) { return attack->data->probability; };
    if (const auto* attack = PickByWeight(attacks, weightOf, qualifies)) return *attack;
  }
  return nullptr;
}

void Monster::Spend(EncounterAttack& attack) {
  // An attack fresh from `RollAttack` costs no more than the current threat, so paying for it at
  // once cannot take the threat below 0.
  currentThreat -= attack.data->threatCost;
  ++attack.numOccurences;
}

void Monster::Describe(MemberList& members) {
  members.Add("mood", mood)
      .Add("severity", severity)
      .Add("currentThreat", currentThreat)
      .Add("dataID", dataID);
  members.Add("attacks", attacks).Add("currentAttackID", currentAttackID);
}

void Monster::OnBeforeWrite() {
  dataID = IdOf(data);
  // An id of 0 is saved when there is no current attack.
  currentAttackID = currentAttack ? IdOf(currentAttack->data) : 0;
}

void Monster::Relink(const BarrowContent& content) {
  data = content.monsters.Saved(dataID);
  // A saved number outside the known moods is brought to the nearest one.
  mood = std::clamp(mood, MonsterSeverity::Calm, MonsterSeverity::Furious);
  std::erase(attacks, nullptr);
  for (const auto& attack : attacks) {
    attack->data = content.monsterAttacks.Saved(attack->dataID);
    if (attack->data && attack->dataID == currentAttackID) {
      // The current attack shares its object with the list, so an occurrence counted by `Spend`
      // shows in both.
      currentAttack = attack;
    }
  }
  // Attacks that are no longer authored are dropped here, and one of them cannot have become the
  // current attack above.
  std::erase_if(attacks, [](const auto& attack) { return !attack->data; });
}

void PlayerEvent::Describe(MemberList& members) { members.Add("dataID", dataID); }

PlayerEvent ToEvent(const PlayerEventData& data) { return {.data = &data}; }

std::shared_ptr<Encounter> ToEncounter(const EncounterData& data) {
  return std::make_shared<Encounter>(Encounter{.data = &data, .monster = ToMonster(data.monster)});
}

void Encounter::DrawEvents(const PlayerEventData* testEvent) {
  // A test event fills the first place of an empty list, and the loop draws only what is still
  // lacking.
  if (testEvent) {
    events.push_back(ToEvent(*testEvent));
  }
  std::vector<Category> categories = GroupByCategory(data->events);
  while (std::ssize(events) < kNumOfEvents) {
    Category category = TakeAtRandom(categories);
    events.push_back(ToEvent(*TakeAtRandom(category)));
    if (IsSevere(events.back().data)) {
      // Once the loop has drawn a severe event, the others leave the pool, so it draws at most
      // one.
      RemoveSevereEvents(categories);
    }
  }
}

bool Encounter::RollAttackIsDue(float threatRollPercentModifier) const {
  // The chance grows with the unspent threat. A modifier of 0.05 and a threat of 10 give 0.5, or
  // 0.25 when the previous actions triggered an attack.
  const float chance = threatRollPercentModifier * static_cast<float>(monster.currentThreat);
  return runtime::Random::Value() < (previousActionsTriggeredAttack ? chance / 2 : chance);
}

std::string Encounter::ToString() const { return "[Encounter monster:" + monster.data->monsterName + "]"; }

void Encounter::Describe(MemberList& members) {
  members.Add("dataID", dataID).Add("monster", monster).Add("events", events);
  members.Add("previousActionsTriggeredAttack", previousActionsTriggeredAttack).Add("viewShown", viewShown);
}

bool Encounter::Relink(const BarrowContent& content) {
  data = content.encounters.Saved(dataID);
  if (!data) return false;
  monster.Relink(content);
  for (PlayerEvent& event : events) {
    event.data = content.playerEventData.Saved(event.dataID);
  }
  // Events that are no longer authored are dropped without a replacement, so fewer than
  // `kNumOfEvents` are accepted below, but more are not. A monster that is no longer authored
  // makes the whole encounter fail.
  std::erase_if(events, [](const PlayerEvent& event) { return !event.data; });
  return monster.data && std::ssize(events) <= kNumOfEvents;
}

}  // namespace barrow
