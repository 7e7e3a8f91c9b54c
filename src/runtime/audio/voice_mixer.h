#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "runtime/audio/audio_output.h"

namespace runtime {

/// The voices of an output, mixed into interleaved 16-bit stereo. The caller keeps `Mix` from running while
/// it changes a voice.
class VoiceMixer {
 public:
  void Start(int voice, std::shared_ptr<const AudioClip> clip, AudioOutput::Repeat repeat);
  /// From 0 to 1; it holds for the voice's later sounds too.
  void SetVolume(int voice, float volume);
  void Pause(int voice);
  void Resume(int voice);
  void Stop(int voice);

  /// Fills `out` with the sum of the voices that play, clipped, and moves them on.
  void Mix(std::span<std::int16_t> out);

 private:
  struct Voice {
    /// Holds the samples while they are read.
    std::shared_ptr<const AudioClip> clip;
    /// Rendered when the voice starts, so that the mixer only reads them.
    const AudioClip::Samples* samples = nullptr;
    std::size_t next = 0;
    bool repeats = false;
    bool paused = false;
    float volume = 1;
  };

  Voice& at(int voice);

  std::array<Voice, AudioOutput::kVoices> voices;
};

}  // namespace runtime
