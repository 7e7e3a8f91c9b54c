#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/subscriptions/data_provider.h"
#include "shell/audio/audio_preferences_model.h"

namespace amber {

/// Keeps the volumes of the audio categories in step with the player's settings, and ducks the music.
class AmberAudioController : public DataProvider {
 public:
  std::vector<std::string> musicCategories{"Music", "2DAmbience"};
  std::vector<std::string> sfxCategories{"UI", "WinLoseLevelUpChallenge"};

  /// Null until the component is awake.
  const std::shared_ptr<AudioPreferencesModel>& Model() const { return model; }

  /// Lowers the music to a fraction of its volume over some seconds, until `Unduck`. When fades overlap, each
  /// only moves the volume its own way, and the last to end has the last word.
  RoutineHandle Duck(float duckPercent, float duration);
  RoutineHandle Unduck(float duration);

 private:
  void Awake() override;
  void Update() override;

  Routine fadeDuck(float start, float end, float duration);

  std::shared_ptr<AudioPreferencesModel> model;
  float duckMultiplier = 1;
  std::optional<float> cachedDuck;
  std::uint64_t cached = 0;
};

}  // namespace amber
