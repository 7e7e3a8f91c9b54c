/*
 * Each frame compares the model's version and the duck level with those last applied, and sets the
 * category volumes only when one of them has changed. Fades do not touch the audio themselves:
 * they move `duckMultiplier`, and `Update` carries it over to the music.
 */
#include "shell/audio/amber_audio_controller.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/audio_controller.h"

namespace amber {

void AmberAudioController::Awake() { model = std::make_shared<AudioPreferencesModel>(); }

void AmberAudioController::Update() {
  runtime::AudioController* audio = runtime::AudioController::Current();
  // Without a controller the cached values stay as they are, so a change is applied once there is
  // one. `cachedDuck` starts empty and equals no number, which forces the first pass through.
  if (!audio || (model->Version() == cached && cachedDuck == duckMultiplier)) return;

  cached = model->Version();
  cachedDuck = duckMultiplier;
  for (const std::string& category : musicCategories) {
    audio->Category(category).SetVolume(model->MusicMuted() ? 0 : model->MusicVolume() * duckMultiplier);
  }
  for (const std::string& category : sfxCategories) {
    audio->Category(category).SetVolume(model->SFXMuted() ? 0 : model->SFXVolume());
  }
}

RoutineHandle AmberAudioController::Duck(float duckPercent, float duration) {
  return StartRoutine(fadeDuck(1, std::clamp(duckPercent, 0.0F, 1.0F), duration));
}

RoutineHandle AmberAudioController::Unduck(float duration) {
  return StartRoutine(fadeDuck(duckMultiplier, 1, duration));
}

Routine AmberAudioController::fadeDuck(float start, float end, float duration) {
  // A duration of 0 skips the loop, and with it the division, so the end level is set at once.
  for (float elapsed = 0; start != end && elapsed < duration; elapsed += Time::DeltaTime()) {
    const float level = std::lerp(start, end, elapsed / duration);
    // Ducking from 1 to 0.2 over 2 seconds gives a level of 0.6 after one second. Music already at
    // 0.4 stays there until the fade falls below that, instead of jumping up.
    duckMultiplier = end < start ? std::min(duckMultiplier, level) : std::max(duckMultiplier, level);
    co_yield NextFrame();
  }
  duckMultiplier = end;
}

}  // namespace amber
