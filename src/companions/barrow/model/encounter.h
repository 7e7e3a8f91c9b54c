#pragma once

#include <memory>
#include <string>
#include <vector>

#include "companions/barrow/data/encounter_data.h"

// A game for several players as it stands. Here and in all saved records, `OnBeforeWrite` turns the links to
// authored records into ids, and `Relink` turns them back after reading.

namespace barrow {

struct BarrowContent;

struct EncounterAttack {
  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite() { dataID = IdOf(data); }

  const MonsterAttack* data = nullptr;
  int dataID = 0;
  int numOccurences = 0;
};

/// A fresh record of the attack, not yet used.
std::shared_ptr<EncounterAttack> ToAttack(const MonsterAttack& data);

struct Monster {
  /// Raises both `severity` and `currentThreat`.
  void AddThreat(int threat);
  /// The mood that `severity` calls for, which the caller then stores in `mood`.
  MonsterSeverity MoodForSeverity() const;
  /// Rolls a severity, and draws an attack of that or else a lower one. Null when the monster fizzles.
  std::shared_ptr<EncounterAttack> RollAttack() const;
  /// Pays for the attack and counts it.
  void Spend(EncounterAttack& attack);

  void Describe(MemberList& members);
  void OnBeforeWrite();
  void Relink(const BarrowContent& content);

  const MonsterData* data = nullptr;
  MonsterSeverity mood = MonsterSeverity::Calm;
  /// All the threat there has been, and what of it is not yet spent.
  int severity = 0;
  int currentThreat = 0;
  int dataID = 0;
  std::vector<std::shared_ptr<EncounterAttack>> attacks;
  /// The one of `attacks` that is on show.
  std::shared_ptr<EncounterAttack> currentAttack;
  int currentAttackID = 0;
};

struct PlayerEvent {
  void Describe(MemberList& members);
  void OnBeforeWrite() { dataID = IdOf(data); }

  const PlayerEventData* data = nullptr;
  int dataID = 0;
};

PlayerEvent ToEvent(const PlayerEventData& data);

struct Encounter {
  /// Three events of three categories, at most one of them a severe one; `testEvent`, when given, is put
  /// first whatever its threat, and one fewer is drawn.
  void DrawEvents(const PlayerEventData* testEvent);

  /// Each point of unspent threat adds this chance, and half as much right after an attack was due.
  bool RollAttackIsDue(float threatRollPercentModifier) const;
  std::string ToString() const;

  void Describe(MemberList& members);
  void OnBeforeWrite() { dataID = IdOf(data); }
  /// False when it cannot be played, because it or its monster is not authored.
  bool Relink(const BarrowContent& content);

  const EncounterData* data = nullptr;
  int dataID = 0;
  Monster monster;
  std::vector<PlayerEvent> events;
  bool previousActionsTriggeredAttack = false;
  bool viewShown = false;
};

/// Calm and fresh, with a record of each of its attacks, none of them used.
Monster ToMonster(const MonsterData& data);
/// With its monster, and with no events until they are drawn.
std::shared_ptr<Encounter> ToEncounter(const EncounterData& data);

}  // namespace barrow
