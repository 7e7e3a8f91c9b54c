#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"

namespace runtime {

/// One note of a synthesised sound. It swells for `attack` seconds and dies away over the rest.
struct Tone {
  float hertz = 440;
  float start = 0;
  float seconds = 0.1F;
  float gain = 0.3F;
  float attack = 0.004F;
  /// The strength of the overtones: 0 is a pure tone, 1 a small bell.
  float brightness = 0.2F;
  /// The pitch at the end, as a multiple of the pitch at the start.
  float glide = 1;
  /// From -1 (left) to 1 (right).
  float pan = 0;
};

/// The pitch so many semitones above the A of 440 Hz.
float Pitch(int semitones);

/// A clip that lasts until its last tone ends. With `loopSeconds` it has that length instead, and tones
/// that run over its end go on at its start, so that it repeats without a seam.
std::shared_ptr<AudioClip> Synthesize(std::string name, std::vector<Tone> tones, float loopSeconds = 0);

}  // namespace runtime
