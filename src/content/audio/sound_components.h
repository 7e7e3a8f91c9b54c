#pragma once

#include <string>
#include <vector>

#include "content/audio/audio_util.h"

namespace hfi::core::audio {

/// Plays the sounds that clip events ask for.
class AnimationPlaySound : public Component {
 public:
  struct AudioKVP {
    std::string key;
    std::string clip;
  };

  PlayAudioLocation location = PlayAudioLocation::Default;
  std::vector<AudioKVP> clips;

  void PlaySound(const std::string& sound) const;
  /// The first clip with that key, if any. It goes straight to the controller, and ignores `location`.
  void PlaySoundForKey(const std::string& key) const;
};

/// Starts and stops one looping sound.
class LoopSound : public Component {
 public:
  std::string loop;
  bool stopLoopingOnDisable = false;

  /// Starts over when it is looping already.
  void StartLooping();
  void StopLooping();

 private:
  void OnDisable() override;

  runtime::AudioObject playing;
};

/// The sounds of a piece that can be clicked and dragged.
class QivClickEventPlaySound : public Component {
 public:
  std::string Click;
  std::string StartDrag;
  std::string StopDrag;

  void PlayClick() const { play(Click); }
  void PlayStartDrag() const { play(StartDrag); }
  void PlayStopDrag() const { play(StopDrag); }

 private:
  static void play(const std::string& sound);
};

}  // namespace hfi::core::audio
