/*
 * Runs the turns of a solo game by weighted draws from pools that `Init` fills out of the authored
 * data. `Begin` draws the first quest; after that `NextTurn` brings enemy events until the quest's
 * time is up, and `CompleteQuest` ends it early with a bonus. Either ending stays on show until
 * `DismissOutcome` draws an event and the next quest. Penalties are shared objects, so a use
 * counts for the failures and the enemy events alike.
 */
#include "companions/barrow/model/solo_encounter.h"

#include "companions/barrow/rules/draws.h"
#include "runtime/core/log.h"

namespace barrow {

using runtime::Random;

std::shared_ptr<EnemyEvent> ToEvent(const EnemyEventData& data) {
  return std::make_shared<EnemyEvent>(EnemyEvent{.data = &data});
}

std::shared_ptr<SoloQuest> ToQuest(const SoloQuestData& data) {
  return std::make_shared<SoloQuest>(SoloQuest{.data = &data, .maxTurns = data.defaultTimer});
}

std::shared_ptr<SoloQuestBonus> ToBonus(const SoloQuestBonusData& data) {
  return std::make_shared<SoloQuestBonus>(SoloQuestBonus{.data = &data});
}

std::shared_ptr<SoloEncounter> ToEncounter(const SoloEncounterData& data) {
  auto encounter = std::make_shared<SoloEncounter>();
  encounter->data = &data;
  encounter->Init();
  return encounter;
}

void SoloEncounter::Init() {
  for (const SoloQuestBonusData& bonus : data->bonuses) {
    bonuses.push_back(ToBonus(bonus));
  }
  for (const EnemyEventData& event : data->enemyEvents) {
    enemyEvents.push_back(ToEvent(event));
    // Through `PenaltyFor`, an event and the encounter's own list get the same object for the same
    // authored penalty, and so one count of its uses.
    for (const QuestPenaltyData* penalty : event.penalties) {
      enemyEvents.back()->penalties.push_back(PenaltyFor(penalty));
    }
  }
  for (const QuestPenaltyData& penalty : data->penalties) {
    penalties.push_back(PenaltyFor(&penalty));
  }
}

void SoloEncounter::Begin() {
  currentTurn = 0;
  currentQuest = rollForQuest();
}

void SoloEncounter::NextTurn() {
  ++currentTurn;
  ++currentQuest->turns;
  // With `maxTurns` 3, the first two calls leave 2 and 1 and bring enemy events, and the third
  // leaves 0 and fails the quest. Below 0 only the counters move, so a quest fails once.
  if (currentQuest->TurnsLeft() > 0) {
    currentEnemyEvent = rollForEnemyEvent();
  } else if (currentQuest->TurnsLeft() == 0) {
    currentFailure =
        std::make_shared<SoloQuestFailure>(SoloQuestFailure{.penalty = rollForPenalty(penalties)});
    currentQuest->outcome = SoloQuest::kFailed;
  }
}

void SoloEncounter::CompleteQuest() {
  // The turn is raised before the draw, so a bonus with `minimumTurn` 5 can already be drawn when
  // a quest is completed on turn 4. The quest's own `turns` stays as it was.
  ++currentTurn;
  currentBonus = rollForBonus();
  currentQuest->outcome = SoloQuest::kCompleted;
  if (currentBonus) {
    ++currentBonus->numOccurrences;
  }
}

void SoloEncounter::DismissOutcome() {
  currentBonus = nullptr;
  currentFailure = nullptr;
  currentEnemyEvent = rollForEnemyEvent();
  currentQuest = rollForQuest();
  // The event is played under the new quest, so its discards spare that quest's cards, as after a restart.
  currentEnemyEvent->quest = currentQuest;
}

void SoloEncounter::DismissEnemyEvent() {
  if (!currentEnemyEvent) return;
  currentEnemyEvent->discardIndexes.clear();
  currentEnemyEvent = nullptr;
}

std::shared_ptr<SoloQuest> SoloEncounter::rollForQuest() const {
  constexpr float kAdjustmentChance = 0.1F;
  const auto isDue = [&](const SoloQuestData& quest) {
    // Before `Begin` the turn is -1, which counts as 0 here so that quests for turn 0 are due.
    return quest.minimumTurn <= std::max(currentTurn, 0);
  };
  const SoloQuestData* drawn = PickByWeight(data->quests, &SoloQuestData::probability, isDue);

  std::shared_ptr<SoloQuest> quest = ToQuest(*drawn);
  int& turns = quest->maxTurns;
  // From the threshold on, a quest of 3 turns starts at 2. The two rolls after it are independent,
  // so it may end at 1, 2 or 3. Both reductions spare the last turn, because a quest with no time
  // could not be played.
  if (currentTurn >= kTurnReductionThreshold && turns > 1) {
    --turns;
  }
  if (Random::Value() < kAdjustmentChance) {
    ++turns;
  }
  if (Random::Value() < kAdjustmentChance && turns > 1) {
    --turns;
  }
  return quest;
}

std::shared_ptr<SoloQuestBonus> SoloEncounter::rollForBonus() const {
  const auto isAvailable = [&](const std::shared_ptr<SoloQuestBonus>& bonus) {
    const int limit = bonus->data->maxOccurrences;
    // A negative limit means no limit, while a limit of 2 shuts the bonus out after its second
    // use.
    return bonus->data->minimumTurn <= currentTurn && (limit < 0 || limit > bonus->numOccurrences);
  };
  const auto weightOf = [](const auto& bonus) { return bonus->data->probability; };
  if (const auto* drawn = PickByWeight(bonuses, weightOf, isAvailable)) return *drawn;

  runtime::Log::Warning("[SoloEncounterView] ERROR: No bonuses found!!!");
  return nullptr;
}

PenaltyPtr SoloEncounter::rollForPenalty(const std::vector<PenaltyPtr>& from) {
  const auto isDue = [&](const PenaltyPtr& penalty) { return penalty->data->minimumTurn <= currentTurn; };
  const auto weightOf = [](const PenaltyPtr& penalty) { return penalty->data->probability; };
  const PenaltyPtr* drawn = PickByWeight(from, weightOf, isDue);
  if (!drawn) return nullptr;

  PenaltyPtr penalty = *drawn;
  // Only reaching the limit exactly withdraws the penalty. Counting starts from 0, so with a limit
  // of 0 or less it is never withdrawn.
  if (++penalty->occurrences == penalty->data->maxOccurences) {
    removePenalty(penalty);
  }
  return penalty;
}

std::shared_ptr<EnemyEvent> SoloEncounter::rollForEnemyEvent() {
  const auto weightOf = [](const std::shared_ptr<EnemyEvent>& event) { return event->data->weight; };
  std::shared_ptr<EnemyEvent> event = *PickByWeight(enemyEvents, weightOf);
  event->penalty = rollForPenalty(event->penalties);
  event->quest = currentQuest;
  return event;
}

void SoloEncounter::removePenalty(const PenaltyPtr& penalty) {
  // `penalty` may be an element of one of the lists.
  const PenaltyPtr withdrawn = penalty;
  std::erase(penalties, withdrawn);
  // `penaltyMap` keeps its entry, so a penalty that is withdrawn while on show can still be found
  // by `PenaltyFor`.
  for (const auto& event : enemyEvents) {
    std::erase(event->penalties, withdrawn);
  }
}

PenaltyPtr SoloEncounter::PenaltyFor(const QuestPenaltyData* penalty) {
  if (!penalty) return nullptr;
  // This is a reference into the map, so filling it below also stores the new object for later
  // calls.
  PenaltyPtr& shared = penaltyMap[penalty];
  if (!shared) {
    shared = std::make_shared<SoloQuestPenalty>(SoloQuestPenalty{.data = penalty});
  }
  return shared;
}

std::string SoloEncounter::ToString() const { return "[SoloEncounter " + std::to_string(IdOf(data)) + "]"; }

}  // namespace barrow
