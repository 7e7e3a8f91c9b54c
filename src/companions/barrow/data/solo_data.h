#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/link.h"

// The authored side of a solo game.

namespace barrow {

struct ExpansionData;

/// The row of cards from which enemy events discard has the positions 1 to this.
inline constexpr int kCardPositions = 5;

/// How a bonus or penalty is pictured.
struct OutcomeIconData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  /// Empty for no picture at all.
  std::string icon;
  /// How many cubes lie beside the icon.
  int cubes = 0;
  /// Whether they are the threat's instead of the player's.
  bool isThreatIcon = false;
};

struct SoloQuestData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string title;
  std::string complete;
  std::string failed = "qstxxx.failed";
  int defaultTimer = 0;
  int minimumTurn = 0;
  float probability = 1;
  /// The card positions that are safe from enemy events while this quest lasts.
  std::vector<int> invalidDiscards;
};

struct SoloQuestBonusData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string title;
  int minimumTurn = 0;
  /// Negative for no limit.
  int maxOccurrences = -1;
  OutcomeIconData icon;
  float probability = 1;
};

struct QuestPenaltyData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string key;
  std::string title;
  int minimumTurn = 0;
  /// The use at which it is withdrawn; never when 0 or less.
  int maxOccurences = 0;
  OutcomeIconData icon;
  float probability = 1;
};

/// When an enemy event's penalty applies.
struct EnemyEventConditionData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  std::string title;
};

struct EnemyEventData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  /// What happens, as the story has it.
  std::string title;
  int weight = 0;
  Links<QuestPenaltyData> penalties;
  std::vector<EnemyEventConditionData> conditions;
  /// 1 or 2.
  int cardsToDiscard = 0;
};

struct SoloEncounterData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  const ExpansionData* expansion = nullptr;
  std::vector<EnemyEventData> enemyEvents;
  std::vector<SoloQuestData> quests;
  std::vector<SoloQuestBonusData> bonuses;
  std::vector<QuestPenaltyData> penalties;
};

}  // namespace barrow
