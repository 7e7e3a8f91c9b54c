#pragma once

#include <string>

#include "runtime/audio/audio_object.h"
#include "runtime/vocabulary.h"

namespace amber {

/// Plays a sound when a widget or a clip asks for it.
class PlayAudioSound : public Component {
 public:
  std::string SoundName;

  void Play();
  /// Stops the one played last.
  void Stop();

 private:
  runtime::AudioObject playing;
};

/// Plays a sound some seconds after it starts or, with `playOnEnable`, after each time that it is enabled.
class PlayAudioSoundWithDelay : public Component {
 public:
  std::string soundName;
  float delay = 0;
  bool playOnEnable = false;

  /// Stops the sound, or keeps it from starting.
  void Stop() { stopRequested = true; }

 private:
  void Start() override;
  void OnEnable() override;

  Routine play();

  bool stopRequested = false;
};

}  // namespace amber
