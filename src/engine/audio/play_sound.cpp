/*
 * Starts sounds by name on the current audio controller, for direct callers and for two components
 * driven by clip events. Both components pass through one check, which drops the sound when the
 * component agrees to it and the shared match-start flag is set. Direct calls to AudioUtil::Play
 * ignore that flag.
 */
#include "engine/audio/play_sound.h"

#include "runtime/audio/audio_controller.h"

namespace amber {
namespace {

struct MatchStart {
  bool skipsAudio = false;
};

void PlayUnlessSkipped(const std::string& sound, bool maySkip) {
  if (maySkip && AudioUtil::MatchStartAudioSkip()) return;
  AudioUtil::Play(sound);
}

}  // namespace

runtime::AudioObject AudioUtil::Play(const std::string& sound, const Ref<Transform>& parent) {
  runtime::AudioController* controller = runtime::AudioController::Current();
  if (sound.empty() || !controller) return {};
  return controller->Play(sound, parent);
}

runtime::AudioObject AudioUtil::Play(const std::string& sound, Vector3 position) {
  const runtime::AudioObject playing = Play(sound);
  playing.SetLocalPosition(position);
  return playing;
}

bool AudioUtil::MatchStartAudioSkip() { return Static<MatchStart>().skipsAudio; }

void AudioUtil::SetMatchStartAudioSkip(bool value) { Static<MatchStart>().skipsAudio = value; }

void PlaySoundByName::PlaySound(const std::string& name) const {
  PlayUnlessSkipped(name, conditionallySkipMatchStartAudio);
}

void AnimationPlaySoundByIndex::PlaySound(int index) const {
  // The size is signed here, so a negative index compares correctly: with three sounds, 0 to 2
  // pass, while -1 and 3 return.
  if (index < 0 || index >= std::ssize(sounds)) return;
  PlayUnlessSkipped(sounds[index], conditionallySkipMatchStartAudio);
}

}  // namespace amber
