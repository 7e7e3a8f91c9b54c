#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/data/solo_data.h"

namespace barrow {

struct BarrowContent;
class SoloEncounter;

struct SoloQuest {
  static constexpr int kFailed = -1;
  static constexpr int kRunning = 0;
  static constexpr int kCompleted = 1;

  int TurnsLeft() const { return maxTurns - turns; }

  void Describe(MemberList& members);
  void OnBeforeWrite() { questID = IdOf(data); }

  const SoloQuestData* data = nullptr;
  int questID = 0;
  int turns = 0;
  int maxTurns = 0;
  int outcome = kRunning;
};

/// Running, with the authored time and no turn played.
std::shared_ptr<SoloQuest> ToQuest(const SoloQuestData& data);

struct SoloQuestBonus {
  void Describe(MemberList& members);
  void OnBeforeWrite() { bonusID = IdOf(data); }

  const SoloQuestBonusData* data = nullptr;
  int bonusID = 0;
  int numOccurrences = 0;
};

/// Not yet granted.
std::shared_ptr<SoloQuestBonus> ToBonus(const SoloQuestBonusData& data);

/// A game has one for each authored penalty, which its failures and enemy events share.
struct SoloQuestPenalty {
  void Describe(MemberList& members);
  void OnBeforeWrite() { penaltyID = IdOf(data); }

  const QuestPenaltyData* data = nullptr;
  int penaltyID = 0;
  int occurrences = 0;
};
using PenaltyPtr = std::shared_ptr<SoloQuestPenalty>;

struct SoloQuestFailure {
  void Describe(MemberList& members);
  void OnBeforeWrite();

  /// Null when none was left to hand out.
  PenaltyPtr penalty;
  int penaltyID = 0;
};

struct EnemyEvent {
  void Describe(MemberList& members);
  void OnBeforeWrite();
  void InitializePenalties(SoloEncounter& encounter, const BarrowContent& content);

  const EnemyEventData* data = nullptr;
  int eventID = 0;
  /// The one drawn last, if any, and those left to draw from.
  PenaltyPtr penalty;
  std::vector<PenaltyPtr> penalties;
  int penaltyID = 0;
  std::vector<int> penaltyIDs;
  /// The quest that is current while it shows; null in a campaign.
  std::shared_ptr<SoloQuest> quest;
  std::vector<int> discardIndexes;
};

/// Without its penalties, which the game deals it.
std::shared_ptr<EnemyEvent> ToEvent(const EnemyEventData& data);

/// A solo game as it stands, and the rules of its turns.
class SoloEncounter {
 public:
  /// From this turn on, quests are a turn shorter.
  static constexpr int kTurnReductionThreshold = 12;
  static constexpr int kCountdownSteps = 5;

  /// One record of each authored bonus, enemy event and penalty, in authored order, with the penalties shared
  /// through `PenaltyFor`.
  void Init();
  /// Turn 0, with its first quest.
  void Begin();
  /// Brings either an enemy event or, when the quest's time is up, a failure.
  void NextTurn();
  void CompleteQuest();
  /// What follows a bonus or a failure: an enemy event, and a new quest.
  void DismissOutcome();
  void DismissEnemyEvent();

  std::shared_ptr<SoloQuest> rollForQuest() const;
  /// Null when none is left. The caller counts the use.
  std::shared_ptr<SoloQuestBonus> rollForBonus() const;
  /// Null when none is left. Counts the use, which may withdraw the penalty.
  PenaltyPtr rollForPenalty(const std::vector<PenaltyPtr>& from);
  std::shared_ptr<EnemyEvent> rollForEnemyEvent();
  void removePenalty(const PenaltyPtr& penalty);
  /// The game's one object for an authored penalty, even a withdrawn one; null for null.
  PenaltyPtr PenaltyFor(const QuestPenaltyData* penalty);

  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite();
  /// False when it is not authored.
  bool Relink(const BarrowContent& content);

  const SoloEncounterData* data = nullptr;
  /// -1 until the first quest is shown.
  int currentTurn = -1;
  std::shared_ptr<SoloQuest> currentQuest;
  std::shared_ptr<SoloQuestBonus> currentBonus;
  std::shared_ptr<SoloQuestFailure> currentFailure;
  std::shared_ptr<EnemyEvent> currentEnemyEvent;
  std::vector<PenaltyPtr> penalties;
  std::vector<std::shared_ptr<SoloQuestBonus>> bonuses;
  std::vector<std::shared_ptr<EnemyEvent>> enemyEvents;
  bool countdownStarted = false;
  int countdownTurns = 0;

 private:
  void relinkPools(const BarrowContent& content);
  void relinkQuest(const BarrowContent& content);

  int encounterID = 0;
  int currentBonusID = 0;
  int currentEnemyEventID = 0;
  std::map<const QuestPenaltyData*, PenaltyPtr> penaltyMap;
};

/// A game whose first quest is not yet shown.
std::shared_ptr<SoloEncounter> ToEncounter(const SoloEncounterData& data);

}  // namespace barrow
