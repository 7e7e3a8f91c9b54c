/*
 * Moves levels towards their targets over time and multiplies category volumes up the chain of
 * parents.
 */
#include "runtime/audio/audio_item.h"

#include "runtime/maths/scalar.h"

namespace runtime {

void Fader::FadeTo(float value, float seconds) {
  target = value;
  if (seconds > 0) {
    // Measured from the present level, so an interrupted fade still takes the full time: 0.5 to 0
    // in 2 seconds is 0.25 per second.
    ratePerSecond = std::abs(target - level) / seconds;
  } else {
    level = target;
  }
}

void Fader::Advance(float seconds) { level = MoveTowards(level, target, ratePerSecond * seconds); }

void AudioCategory::SetVolume(float value) { volume = Clamp01(value); }

float AudioCategory::EffectiveVolume() const {
  return volume * ducking.Level() * (parent != nullptr ? parent->EffectiveVolume() : 1);
}

void AudioCategory::Duck(float fraction, float seconds) { ducking.FadeTo(Clamp01(fraction), seconds); }

}  // namespace runtime
