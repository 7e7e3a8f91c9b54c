#pragma once

#include <memory>

#include "runtime/audio/audio_clip.h"

namespace runtime {

/// Where sounds are heard, on a fixed number of voices. This base is the output that has no device.
class AudioOutput {
 public:
  static constexpr int kVoices = 32;

  enum class Repeat { Once, ForEver };

  virtual ~AudioOutput() = default;

  /// Replaces whatever the voice was playing.
  virtual void Start(int /*voice*/, std::shared_ptr<const AudioClip>, Repeat) {}
  /// Holds for the voice's later sounds too.
  virtual void SetVolume(int /*voice*/, float /*volume*/) {}
  virtual void Pause(int /*voice*/) {}
  virtual void Resume(int /*voice*/) {}
  virtual void Stop(int /*voice*/) {}
};

/// The system's sound device; when there is none, that is logged and the output is silent.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace runtime
