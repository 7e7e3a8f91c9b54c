#pragma once

#include <memory>
#include <string>

#include "runtime/audio/audio_clip.h"

namespace runtime {

/// A level that moves to its target at a steady rate.
class Fader {
 public:
  float Level() const { return level; }
  bool IsSilent() const { return level == 0 && target == 0; }

  void FadeTo(float value, float seconds);
  void Advance(float seconds);

 private:
  float level = 1;
  float target = 1;
  float ratePerSecond = 0;
};

/// A group of items with one volume, which is scaled by those of the categories above it.
class AudioCategory {
 public:
  AudioCategory(std::string name, const AudioCategory* parent) : name(std::move(name)), parent(parent) {}

  const std::string& Name() const { return name; }
  /// Null at the top.
  const AudioCategory* Parent() const { return parent; }

  float Volume() const { return volume; }
  /// Clamped to 0..1. It applies to the sounds that are playing too.
  void SetVolume(float value);
  /// With ducking and the categories above.
  float EffectiveVolume() const;

  /// Lowers the category to `fraction` of its volume, until `Unduck`.
  void Duck(float fraction, float seconds);
  void Unduck(float seconds) { ducking.FadeTo(1, seconds); }

 private:
  friend class AudioController;

  std::string name;
  const AudioCategory* parent;
  float volume = 1;
  Fader ducking;
};

/// The clip of an item: given outright, or resolved from the reference when it is first played.
struct AudioSubItem {
  std::string clipReference;
  std::shared_ptr<const AudioClip> clip;
};

/// A sound that is played by name.
struct AudioItem {
  std::string name;
  std::string category;
  AudioSubItem subItem;
  float volume = 1;
  bool loops = false;
};

}  // namespace runtime
