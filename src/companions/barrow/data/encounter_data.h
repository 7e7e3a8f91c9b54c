#pragma once

#include <string>
#include <vector>

#include "companions/barrow/data/enums.h"
#include "companions/barrow/data/link.h"

// The authored side of a game for several players.

namespace barrow {

struct ExpansionData;

/// An encounter has this many events, each of another category.
inline constexpr int kNumOfEvents = 3;
/// At most one of them has this much threat or more.
inline constexpr int kThreatThreshold = 4;

/// One band of a monster's anger, and the odds of each severity of attack within it.
struct AttackThreshold {
  MonsterSeverity Roll() const;

  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int threshold = 0;
  float calmCeiling = 0;
  float angryCeiling = 0;
};

struct MonsterAttack {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  MonsterSeverity severity = MonsterSeverity::Calm;
  std::string attackName;
  std::string effectDescription;
  int threatCost = 0;
  /// Negative for no limit.
  int gameLimit = -1;
  float probability = 1;
};

struct MonsterData {
  const std::string& ArtFor(MonsterSeverity mood) const { return moodArt.at(static_cast<std::size_t>(mood)); }

  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  std::string monsterName;
  std::string monsterDescription;
  std::vector<AttackThreshold> attackThresholds;
  /// A picture for each mood, four wide by three high, on a clear ground.
  std::vector<std::string> moodArt;
  std::vector<MonsterAttack> monsterAttacks;
};

/// Something that the players report having done.
struct PlayerEventData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place) const;

  int id = 0;
  std::string eventIcon;
  std::string eventName;
  int threat = 0;
  EventCategory category = EventCategory::None;
};

struct EncounterData {
  void Describe(MemberList& members);
  void Resolve(const ContentPlace& place);

  int id = 0;
  const ExpansionData* expansion = nullptr;
  MonsterData monster;
  std::vector<PlayerEventData> events;
};

}  // namespace barrow
