/*
 * Lets callers control a sound through its serial, which is looked up among the current
 * controller's voices at each use. The handle itself holds no pointer, so a voice that is freed or
 * reused cannot be reached through it by mistake.
 */
#include "runtime/audio/audio_object.h"

#include <algorithm>

#include "runtime/audio/audio_controller.h"
#include "runtime/scene/transform.h"

namespace runtime {

using enum AudioVoice::State;

AudioVoice* AudioObject::voice() const {
  AudioController* controller = AudioController::Current();
  // An empty handle must return here, as its 0 would match a free voice.
  if (serial == 0 || controller == nullptr) return nullptr;
  const auto found = std::ranges::find(controller->voices, serial, &AudioVoice::serial);
  return found != controller->voices.end() ? &*found : nullptr;
}

bool AudioObject::IsPlaying() const { return *this && voice()->state != Paused; }

bool AudioObject::IsPaused() const { return *this && voice()->state == Paused; }

bool AudioObject::Loops() const { return *this && voice()->loops; }

std::string AudioObject::ItemName() const { return *this ? voice()->itemName : ""; }

float AudioObject::Volume() const { return *this ? AudioController::Current()->volumeOf(*voice()) : 0; }

void AudioObject::Stop(float fadeSeconds) const {
  AudioVoice* sound = voice();
  if (sound == nullptr) return;
  sound->state = FadingToStop;
  sound->fade.FadeTo(0, fadeSeconds);
  // Without a fade, this stops the sound and frees its voice within the call. A paused sound is
  // already at level 0, so it ends at once whatever the fade.
  AudioController::Current()->advance(*sound, 0);
}

void AudioObject::Pause(float fadeSeconds) const {
  AudioVoice* sound = voice();
  if (sound == nullptr || sound->state != Playing) return;
  sound->state = FadingToPause;
  sound->fade.FadeTo(0, fadeSeconds);
  AudioController::Current()->advance(*sound, 0);
}

void AudioObject::Unpause(float fadeSeconds) const {
  AudioVoice* sound = voice();
  // A stop is final, but a fade to a pause can be turned back from the level it has reached.
  if (sound == nullptr || sound->state == FadingToStop) return;
  sound->state = Playing;
  sound->fade.FadeTo(1, fadeSeconds);
  AudioController::Current()->output->Resume(sound->index);
}

Vector3 AudioObject::Position() const {
  const AudioVoice* sound = voice();
  if (sound == nullptr) return {};
  return sound->parent ? sound->parent->TransformPoint(sound->localPosition) : sound->localPosition;
}

void AudioObject::SetLocalPosition(Vector3 position) const {
  if (AudioVoice* sound = voice()) {
    sound->localPosition = position;
  }
}

}  // namespace runtime
