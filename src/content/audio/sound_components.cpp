/*
 * Lets components play sounds by name, by key or as a loop, mostly through AudioUtil.
 */
#include "content/audio/sound_components.h"

#include <algorithm>

#include "engine/audio/play_sound.h"

namespace hfi::core::audio {

void AnimationPlaySound::PlaySound(const std::string& sound) const {
  AudioUtil::Play(sound, location, transform());
}

void AnimationPlaySound::PlaySoundForKey(const std::string& key) const {
  const auto found = std::ranges::find(clips, key, &AudioKVP::key);
  // An unknown key is silent.
  if (found != clips.end()) {
    amber::AudioUtil::Play(found->clip);
  }
}

void LoopSound::StartLooping() {
  // Without this, the handle of the earlier loop would be overwritten and nothing here could stop
  // that loop any more.
  StopLooping();
  playing = AudioUtil::Play(loop);
}

void LoopSound::StopLooping() {
  playing.Stop();
  playing = {};
}

void LoopSound::OnDisable() {
  if (stopLoopingOnDisable) {
    StopLooping();
  }
}

void QivClickEventPlaySound::play(const std::string& sound) {
  if (!sound.empty()) {
    AudioUtil::Play(sound);
  }
}

}  // namespace hfi::core::audio
