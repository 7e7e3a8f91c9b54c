/*
 * Plays clips through AudioUtil and music through the current AudioController, where music calls
 * do nothing if there is no controller. The handles of triggered clips, background music and the
 * pointer's enter sound are kept, so that a later pause or stop reaches the same sound. The
 * pointer handlers choose by the toggle's state at the moment of each event, and share isWithin
 * and the looping handle.
 */
#include "companions/framework/behaviours/sounds.h"

#include "content/audio/audio_util.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/ui/widgets/toggle.h"

namespace AudioUtil = hfi::core::audio::AudioUtil;

namespace companions {
namespace {

using runtime::AudioController;

runtime::AudioObject StartMusic(const std::string& name) {
  AudioController* controller = AudioController::Current();
  return controller ? controller->PlayMusic(name) : runtime::AudioObject();
}

void FadeMusic(void (AudioController::*change)(float), float seconds) {
  if (AudioController* controller = AudioController::Current()) {
    (controller->*change)(seconds);
  }
}

}  // namespace

void AudioTrigger::TriggerClip(float secondsLeft) {
  // With a TimeTrigger of 5, a call with 5.2 does nothing, one with 4.9 plays, and later ones stay
  // silent until Reset.
  if (hasPlayed || secondsLeft > TimeTrigger) return;
  audio = AudioUtil::Play(AudioClip);
  hasPlayed = true;
}

void AudioTrigger::ToggleAudio(bool pause) const {
  if (pause) {
    audio.Pause();
  } else {
    audio.Unpause();
  }
}

void AudioTrigger::Reset() {
  audio = {};
  hasPlayed = false;
}

void MusicControl::PlayMusic() const { StartMusic(music); }

void MusicControl::StopMusic() const { FadeMusic(&AudioController::StopMusic, fade); }

void MusicControl::PauseMusic() const { FadeMusic(&AudioController::PauseMusic, fade); }

void MusicControl::UnpauseMusic() const { FadeMusic(&AudioController::UnpauseMusic, fade); }

void PlayBackgroundMusic::OnEnable() { playing = StartMusic(musicClip); }

void PlaySoundOnStart::PlaySound() { playing = AudioUtil::Play(soundClip); }

}  // namespace companions

namespace heron::src::audio {

runtime::AudioObject TogglePointerSounds::play(const TogglePointerKey& sound) const {
  const Ref<runtime::Toggle> toggle = GetComponent<runtime::Toggle>();
  if (!toggle || !toggle->IsInteractable() || !(toggle->IsOn() ? sound.playWhileOn : sound.playWhileOff))
    return {};
  return AudioUtil::Play(sound.Key);
}

void TogglePointerSounds::OnPointerUp(runtime::PointerEventData& event) {
  // Leaving clears isWithin, so a release outside the object makes no sound.
  if (event.eligibleForClick && isWithin) {
    play(upSound);
  }
}

void TogglePointerSounds::OnPointerEnter(runtime::PointerEventData& /*event*/) {
  isWithin = true;
  looping = play(withinSound);
}

void TogglePointerSounds::stopWithin() {
  isWithin = false;
  // Only a loop is cut off; a sound that plays once may run to its end after the pointer has left.
  if (looping.Loops()) {
    looping.Stop();
  }
  looping = {};
  play(exitSound);
}

}  // namespace heron::src::audio
