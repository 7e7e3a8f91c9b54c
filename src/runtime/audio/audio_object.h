#pragma once

#include <cstdint>
#include <string>

#include "runtime/audio/audio_item.h"
#include "runtime/core/ref.h"
#include "runtime/maths/vector.h"

namespace runtime {

class Transform;

/// One place in the controller's pool, and the sound that has it now.
struct AudioVoice {
  enum class State { Playing, FadingToPause, Paused, FadingToStop };

  int index = 0;
  /// Never the same for two sounds; 0 while the voice is free.
  std::uint64_t serial = 0;
  State state = State::Playing;
  std::string itemName;
  const AudioCategory* category = nullptr;
  float itemVolume = 1;
  bool loops = false;
  bool isMusic = false;
  float secondsLeft = 0;
  Fader fade;
  Ref<Transform> parent;
  Vector3 localPosition;
};

/// A handle to one playing of an item. It tests false when it is empty or its sound has ended, and then
/// does nothing, even though the voice may have gone to another sound. A clone's handle is empty.
class AudioObject {
 public:
  AudioObject() = default;
  explicit AudioObject(const AudioVoice& voice) : serial(voice.serial) {}
  AudioObject(const AudioObject& other) : serial(CloneMap::IsCloning() ? 0 : other.serial) {}
  AudioObject& operator=(const AudioObject&) = default;

  explicit operator bool() const { return voice() != nullptr; }
  /// False while paused.
  bool IsPlaying() const;
  bool IsPaused() const;
  bool Loops() const;
  std::string ItemName() const;
  /// From 0 to 1, with everything that scales it.
  float Volume() const;

  void Stop(float fadeSeconds = 0) const;
  void Pause(float fadeSeconds = 0) const;
  void Unpause(float fadeSeconds = 0) const;

  Vector3 Position() const;
  void SetLocalPosition(Vector3 position) const;

 private:
  friend class AudioController;

  AudioVoice* voice() const;

  std::uint64_t serial = 0;
};

}  // namespace runtime
