#pragma once

#include "engine/scene/triggered_instantiator.h"

namespace qiv::challenges {

/// One row of the table of player levels.
struct QivLevel {
  int Level = 0;
  int ChallengesRequired = 0;
  /// A text key.
  std::string Title{};
  /// How full the level bar is at the start of this level, from 0 to 1.
  float InitialFillPercentage = 0;
};

/// Says which level the completed challenges amount to. Without a level, the numbers are -1.
class LevelUtil : public Component {
 public:
  int GetCurrentLevelIndex() const;
  std::optional<QivLevel> GetCurrentLevel() const;
  /// Beyond what the current level required.
  int GetChallengesCompletedForLevel() const;
  /// From the current level to the next; 0 at the last.
  int GetChallengesRequiredAtCurrentLevel() const;
  /// The first of these two as a share of the second; 1 at the last level.
  float GetProgressInLevel() const;

  /// In ascending order, and the first requires nothing.
  std::vector<QivLevel> Levels;
};

struct LevelInstantiator {
  int Level = 1;
  Ref<SceneObject> Target{};
};

/// Keeps the object for the player's chosen level in the scene while a match runs.
class InstantiateByLevel : public TriggeredInstantiator {
 public:
  std::vector<LevelInstantiator> targetList;
  /// For a level without an entry, and for pass-and-play.
  Ref<SceneObject> defaultTarget;

 private:
  void Start() override { StartRoutine(followMatches()); }
  Routine followMatches();
};

}  // namespace qiv::challenges
