#pragma once

#include <string>
#include <vector>

#include "runtime/audio/audio_object.h"
#include "runtime/vocabulary.h"

namespace amber {

/// Plays straight on the audio controller. An empty name, or an app without a controller, is silent.
namespace AudioUtil {

runtime::AudioObject Play(const std::string& sound, const Ref<Transform>& parent = nullptr);
runtime::AudioObject Play(const std::string& sound, Vector3 position);

/// While set, the components below that agree to it stay silent.
bool MatchStartAudioSkip();
void SetMatchStartAudioSkip(bool value);

}  // namespace AudioUtil

/// Plays the sound that a clip event names.
class PlaySoundByName : public Component {
 public:
  bool conditionallySkipMatchStartAudio = true;

  void PlaySound(const std::string& name) const;
};

/// Plays the one of its sounds that a clip event picks; an index that names none does nothing.
class AnimationPlaySoundByIndex : public Component {
 public:
  std::vector<std::string> sounds;
  bool conditionallySkipMatchStartAudio = true;

  void PlaySound(int index) const;
};

}  // namespace amber
