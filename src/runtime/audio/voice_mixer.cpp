/*
 * Keeps the state of each voice and adds the playing ones into a block of output. The control
 * methods set a voice's clip, position, flags or volume, and `Mix` reads these, advances the
 * position and drops a clip that has run out. An empty `clip` marks a voice as silent.
 */
#include "runtime/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace runtime {

namespace {

constexpr float kLowest = std::numeric_limits<std::int16_t>::min();
constexpr float kHighest = std::numeric_limits<std::int16_t>::max();

}  // namespace

void VoiceMixer::Start(int voice, std::shared_ptr<const AudioClip> clip, AudioOutput::Repeat repeat) {
  Voice& started = at(voice);
  // Must come before the move, which leaves `clip` null.
  started.samples = &clip->Data();
  started.clip = std::move(clip);
  started.next = 0;
  started.repeats = repeat == AudioOutput::Repeat::ForEver;
  started.paused = false;
}

void VoiceMixer::SetVolume(int voice, float volume) { at(voice).volume = std::clamp(volume, 0.0F, 1.0F); }

void VoiceMixer::Pause(int voice) { at(voice).paused = true; }

void VoiceMixer::Resume(int voice) { at(voice).paused = false; }

void VoiceMixer::Stop(int voice) { at(voice).clip.reset(); }

void VoiceMixer::Mix(std::span<std::int16_t> out) {
  thread_local std::vector<float> sum;
  sum.assign(out.size(), 0);
  for (Voice& voice : voices) {
    if (!voice.clip || voice.paused) continue;
    const AudioClip::Samples& samples = *voice.samples;
    for (float& mixed : sum) {
      // Tested before each read: a repeating clip of 3 samples fills 5 places as 0, 1, 2, 0, 1. An
      // empty clip is dropped even if it repeats, as it has no sample to read.
      if (voice.next >= samples.size()) {
        if (!voice.repeats || samples.empty()) {
          voice.clip.reset();
          break;
        }
        voice.next = 0;
      }
      mixed += static_cast<float>(samples[voice.next++]) * voice.volume;
    }
  }
  std::ranges::transform(sum, out.begin(), [](float mixed) {
    return static_cast<std::int16_t>(std::lround(std::clamp(mixed, kLowest, kHighest)));
  });
}

// A negative number becomes a huge index, so it throws `std::out_of_range` like one that is too
// large.
VoiceMixer::Voice& VoiceMixer::at(int voice) { return voices.at(static_cast<std::size_t>(voice)); }

}  // namespace runtime
