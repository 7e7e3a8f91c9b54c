/*
 * Turns lists of tones into 16-bit samples. `Synthesize` settles the length and gives the clip a
 * function that owns the tones; when that function runs, `Render` has `Mix` add each tone to one
 * float buffer and then converts the sum. The buffer is treated as a ring, so that the tail of a
 * late tone lands at the start.
 */
#include "runtime/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace runtime {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

std::size_t FramesIn(float seconds) { return static_cast<std::size_t>(seconds * AudioClip::kSampleRate); }

/// Starts and ends at zero, so that no tone clicks.
float Loudness(const Tone& tone, float time) {
  // A linear swell, then a cubic fall: halfway through the fall the loudness is 0.125. An attack
  // of 0 skips this line and its division.
  if (time < tone.attack) return time / tone.attack;
  const float left = (tone.seconds - time) / (tone.seconds - tone.attack);
  return left * left * left;
}

void Mix(const Tone& tone, std::vector<float>& mix) {
  const std::size_t first = FramesIn(tone.start);
  // The phase in turns, summed frame by frame because a glide changes the frequency as the tone
  // goes on.
  float turns = 0;
  for (std::size_t frame = 0, frames = FramesIn(tone.seconds); frame < frames; ++frame) {
    const float time = static_cast<float>(frame) / AudioClip::kSampleRate;
    const float loudness = Loudness(tone, time);
    const float fundamental = std::sin(kFullTurn * turns);
    // The identity sin 3x = 3 sin x - 4 sin³ x saves a second sine.
    const float thirdHarmonic = fundamental * (3 - 4 * fundamental * fundamental);
    // The overtone fades faster than the tone, as that of a struck object does.
    const float value = tone.gain * loudness * (fundamental + thirdHarmonic * tone.brightness * loudness / 2);

    // The size is a multiple of the channel count, so wrapping round still lands on a left sample.
    const std::size_t left = (first + frame) * AudioClip::kChannels % mix.size();
    mix[left] += value * (1 - tone.pan / 2);
    mix[left + 1] += value * (1 + tone.pan / 2);

    turns += tone.hertz * (1 + (tone.glide - 1) * time / tone.seconds) / AudioClip::kSampleRate;
    // Only the fraction matters to the sine, and keeping it small preserves float precision in
    // long tones.
    turns -= std::floor(turns);
  }
}

AudioClip::Samples Render(const std::vector<Tone>& tones, float seconds) {
  // At least one frame, since `Mix` takes a remainder by this size.
  std::vector<float> mix(std::max<std::size_t>(FramesIn(seconds), 1) * AudioClip::kChannels);
  for (const Tone& tone : tones) {
    Mix(tone, mix);
  }
  AudioClip::Samples samples(mix.size());
  std::ranges::transform(mix, samples.begin(), [](float value) {
    // Clamping comes first, because converting a float that does not fit the integer is undefined.
    return static_cast<std::int16_t>(std::clamp(value, -1.0F, 1.0F) *
                                     std::numeric_limits<std::int16_t>::max());
  });
  return samples;
}

}  // namespace

float Pitch(int semitones) { return 440 * std::exp2(static_cast<float>(semitones) / 12); }

std::shared_ptr<AudioClip> Synthesize(std::string name, std::vector<Tone> tones, float loopSeconds) {
  float lastEnd = 0;
  for (const Tone& tone : tones) {
    lastEnd = std::max(lastEnd, tone.start + tone.seconds);
  }
  const float seconds = loopSeconds > 0 ? loopSeconds : lastEnd;
  return std::make_shared<AudioClip>(std::move(name), seconds,
                                     [tones = std::move(tones), seconds] { return Render(tones, seconds); });
}

}  // namespace runtime
