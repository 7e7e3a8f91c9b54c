#pragma once

#include <string>

#include "runtime/audio/audio_object.h"
#include "runtime/ui/events/handlers.h"
#include "runtime/vocabulary.h"

namespace companions {

/// A sound that plays once, when a countdown reaches its time.
struct AudioTrigger {
  void TriggerClip(float secondsLeft);
  /// Passes over it without a sound.
  void FastForward(float secondsLeft) { hasPlayed = hasPlayed || secondsLeft <= TimeTrigger; }
  void ToggleAudio(bool pause) const;
  void Reset();

  float TimeTrigger = 0;
  std::string AudioClip{};
  bool hasPlayed = false;
  runtime::AudioObject audio{};
};

/// Handlers that play, stop and pause the music.
class MusicControl : public Component {
 public:
  void PlayMusic() const;
  void StopMusic() const;
  void PauseMusic() const;
  void UnpauseMusic() const;

  std::string music;
  float fade = 1;
  Event<> onEnable;

 private:
  void OnEnable() override { onEnable.Invoke(); }
};

/// Plays music for as long as it is enabled.
class PlayBackgroundMusic : public Component {
 public:
  std::string musicClip;

 private:
  void OnEnable() override;
  void OnDisable() override { playing.Stop(); }

  runtime::AudioObject playing;
};

/// A sound, and the two events to which its handlers are usually bound.
class PlaySoundOnStart : public Component {
 public:
  void PlaySound();
  void StopSound() const { playing.Stop(); }

  std::string soundClip;
  Event<> onEnable;
  Event<> onDisable;

 private:
  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisable.Invoke(); }

  runtime::AudioObject playing;
};

}  // namespace companions

namespace heron::src::audio {

/// An empty name is silent.
struct TogglePointerKey {
  std::string Key{};
  bool playWhileOn = true;
  bool playWhileOff = true;
};

/// Pointer sounds for the toggle on its object, which may depend on whether that is on.
class TogglePointerSounds : public Component,
                            public runtime::IPointerDownHandler,
                            public runtime::IPointerUpHandler,
                            public runtime::IPointerClickHandler,
                            public runtime::IPointerEnterHandler,
                            public runtime::IPointerExitHandler {
 public:
  void OnPointerDown(runtime::PointerEventData& /*event*/) override { play(downSound); }
  void OnPointerClick(runtime::PointerEventData& /*event*/) override { play(clickSound); }
  void OnPointerUp(runtime::PointerEventData& event) override;
  void OnPointerEnter(runtime::PointerEventData& event) override;
  void OnPointerExit(runtime::PointerEventData& /*event*/) override { stopWithin(); }

  /// If it loops, it lasts until the pointer leaves.
  TogglePointerKey withinSound;
  TogglePointerKey exitSound;
  TogglePointerKey downSound;
  TogglePointerKey upSound;
  TogglePointerKey clickSound;

 private:
  void OnDisable() override { stopWithin(); }
  runtime::AudioObject play(const TogglePointerKey& sound) const;
  void stopWithin();

  bool isWithin = false;
  runtime::AudioObject looping;
};

}  // namespace heron::src::audio
