#pragma once

#include <string>

#include "runtime/audio/audio_object.h"
#include "runtime/scene/component.h"

namespace runtime {

/// Plays an item whenever it is enabled, and stops it when it is disabled.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string item = "") : item(std::move(item)) {}

  const AudioObject& Sound() const { return sound; }

  std::string item;

 private:
  void OnEnable() override;
  void OnDisable() override { sound.Stop(); }

  AudioObject sound;
};

}  // namespace runtime
