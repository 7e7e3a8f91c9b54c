/*
 * Plays named sounds, at once or after a delay. The delayed kind runs as a routine that checks a
 * stop flag each frame, both while it waits and while the sound plays.
 */
#include "shell/audio/play_audio_sound.h"

#include "content/audio/audio_util.h"
#include "engine/audio/play_sound.h"

namespace amber {

void PlayAudioSound::Play() { playing = AudioUtil::Play(SoundName); }

void PlayAudioSound::Stop() {
  playing.Stop();
  playing = {};
}

void PlayAudioSoundWithDelay::Start() {
  // The opposite test to the one in `OnEnable`, so that the first enabling starts one routine and
  // not two.
  if (!playOnEnable) {
    StartRoutine(play());
  }
}

void PlayAudioSoundWithDelay::OnEnable() {
  if (playOnEnable) {
    StartRoutine(play());
  }
}

Routine PlayAudioSoundWithDelay::play() {
  // Clears a `Stop` left from an earlier run, which would otherwise end this one before it plays.
  stopRequested = false;
  const double due = Time::Now() + delay;
  while (Time::Now() < due && !stopRequested) {
    co_yield NextFrame();
  }
  if (stopRequested) co_return;

  const runtime::AudioObject sound = hfi::core::audio::AudioUtil::Play(soundName);
  while (sound.IsPlaying()) {
    co_yield NextFrame();
    if (stopRequested) {
      sound.Stop();
    }
  }
}

}  // namespace amber
