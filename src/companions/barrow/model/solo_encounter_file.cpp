/*
 * Saves a solo game as ids and counters, and rebuilds its links after reading. `OnBeforeWrite`
 * fills the id fields that `Describe` names; `Relink` looks them up in the content, first the
 * pools, then the quest, then whatever is on show. That order matters, because the later steps
 * search the pools and point the event at the quest. Records that are no longer authored are
 * dropped, and numbers out of range are clamped or their quest replaced.
 */
#include "companions/barrow/data/barrow_content.h"
#include "companions/barrow/model/solo_encounter.h"

namespace barrow {
namespace {

/// Far more than any quest gets. The screen draws a mark for each turn, so a file must not set the number.
constexpr int kMostQuestTurns = 12;

template <class T>
void DropUnlinked(std::vector<std::shared_ptr<T>>& records) {
  std::erase_if(records, [](const std::shared_ptr<T>& record) { return !record->data; });
}

// Reads `data` of the records it passes, so `DropUnlinked` must have run on the list first.
template <class T>
std::shared_ptr<T> FindById(const std::vector<std::shared_ptr<T>>& records, int id) {
  const auto found = std::ranges::find(records, id, [](const auto& record) { return record->data->id; });
  return found == records.end() ? nullptr : *found;
}

}  // namespace

void SoloQuest::Describe(MemberList& members) {
  members.Add("questID", questID).Add("turns", turns).Add("maxTurns", maxTurns).Add("outcome", outcome);
}

void SoloQuestBonus::Describe(MemberList& members) {
  members.Add("bonusID", bonusID).Add("numOccurrences", numOccurrences);
}

void SoloQuestPenalty::Describe(MemberList& members) {
  members.Add("penaltyID", penaltyID).Add("occurrences", occurrences);
}

void SoloQuestFailure::Describe(MemberList& members) { members.Add("penaltyID", penaltyID); }

void SoloQuestFailure::OnBeforeWrite() { penaltyID = penalty ? IdOf(penalty->data) : 0; }

void EnemyEvent::Describe(MemberList& members) {
  members.Add("eventID", eventID).Add("penaltyID", penaltyID).Add("penaltyIDs", penaltyIDs);
  members.Add("discardIndexes", discardIndexes);
}

void EnemyEvent::OnBeforeWrite() {
  eventID = IdOf(data);
  penaltyID = penalty ? IdOf(penalty->data) : 0;
  // The ids are rebuilt for each write; without this a second save would list them twice.
  penaltyIDs.clear();
  for (const PenaltyPtr& available : penalties) {
    penaltyIDs.push_back(IdOf(available->data));
  }
}

void EnemyEvent::InitializePenalties(SoloEncounter& encounter, const BarrowContent& content) {
  penalties.clear();
  for (const int id : penaltyIDs) {
    // An id that is no longer authored gives null and is left out, so the event goes on with the
    // penalties that remain.
    if (PenaltyPtr available = encounter.PenaltyFor(content.soloPenalties.Saved(id))) {
      penalties.push_back(std::move(available));
    }
  }
  // The roll that drew it may have withdrawn it, so it need not be among those.
  penalty = encounter.PenaltyFor(content.soloPenalties.Saved(penaltyID));
}

void SoloEncounter::Describe(MemberList& members) {
  members.Add("encounterID", encounterID).Add("currentTurn", currentTurn).Add("currentQuest", currentQuest);
  members.Add("currentBonusID", currentBonusID).Add("currentFailure", currentFailure);
  members.Add("penalties", penalties).Add("bonuses", bonuses).Add("enemyEvents", enemyEvents);
  members.Add("currentEnemyEventID", currentEnemyEventID);
  members.Add("countdownStarted", countdownStarted).Add("countdownTurns", countdownTurns);
}

void SoloEncounter::OnBeforeWrite() {
  encounterID = IdOf(data);
  currentBonusID = currentBonus ? IdOf(currentBonus->data) : 0;
  currentEnemyEventID = currentEnemyEvent ? IdOf(currentEnemyEvent->data) : 0;
}

bool SoloEncounter::Relink(const BarrowContent& content) {
  data = content.soloEncounters.Saved(encounterID);
  if (!data) return false;
  relinkPools(content);
  relinkQuest(content);
  // A saved 9 becomes 5 and a saved -2 becomes 0.
  countdownTurns = std::clamp(countdownTurns, 0, kCountdownSteps);

  currentBonus = FindById(bonuses, currentBonusID);
  currentEnemyEvent = FindById(enemyEvents, currentEnemyEventID);
  if (currentEnemyEvent) {
    // The quest is not saved with the event, so it is linked here, after `relinkQuest` has settled
    // which quest is current.
    currentEnemyEvent->quest = currentQuest;
  }
  // The file always holds a failure, so only the quest tells whether one that found no penalty is on show.
  const bool failed = currentQuest && currentQuest->outcome == SoloQuest::kFailed;
  if (failed && !currentFailure) {
    currentFailure = std::make_shared<SoloQuestFailure>();
  }
  if (currentFailure) {
    currentFailure->penalty = PenaltyFor(content.soloPenalties.Saved(currentFailure->penaltyID));
    if (!currentFailure->penalty && !failed) {
      currentFailure = nullptr;
    }
  }
  // `rollForEnemyEvent` dereferences its draw, so a game without events could not go on.
  return !enemyEvents.empty();
}

void SoloEncounter::relinkPools(const BarrowContent& content) {
  // A list in the file may hold null entries, which the loop below would dereference.
  std::erase(bonuses, nullptr);
  for (const auto& bonus : bonuses) {
    bonus->data = content.soloBonuses.Saved(bonus->bonusID);
  }
  DropUnlinked(bonuses);

  std::erase(penalties, nullptr);
  for (const PenaltyPtr& penalty : penalties) {
    penalty->data = content.soloPenalties.Saved(penalty->penaltyID);
    // The saved records must be in the map before the events are relinked. Otherwise `PenaltyFor`
    // would make new objects for them, with their uses back at 0 and no longer shared with this
    // list. An unauthored record lands under the null key, which `PenaltyFor` never looks up.
    penaltyMap[penalty->data] = penalty;
  }
  DropUnlinked(penalties);

  std::erase(enemyEvents, nullptr);
  for (const auto& event : enemyEvents) {
    event->data = content.soloEvents.Saved(event->eventID);
    event->InitializePenalties(*this, content);
  }
  DropUnlinked(enemyEvents);
}

/// A game that has begun always has a quest that can still end, so one that cannot is replaced.
void SoloEncounter::relinkQuest(const BarrowContent& content) {
  if (currentQuest) {
    SoloQuest& quest = *currentQuest;
    quest.data = content.soloQuests.Saved(quest.questID);
    // A running quest at 3 of 3 turns would drop below 0 on the next turn and never fail, so it is
    // replaced. A failed one at 3 of 3 is kept, since its failure is still on show.
    const bool hasTime = quest.turns < quest.maxTurns || quest.outcome == SoloQuest::kFailed;
    if (quest.data && quest.turns >= 0 && quest.maxTurns > 0 && quest.maxTurns <= kMostQuestTurns && hasTime)
      return;
  }
  // A game that has not begun has no quest, as `Begin` draws it. Otherwise the new quest is drawn
  // for the saved turn, which needs `data` to be linked already.
  currentQuest = currentTurn < 0 ? nullptr : rollForQuest();
}

}  // namespace barrow
