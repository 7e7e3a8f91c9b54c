#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "runtime/audio/audio_item.h"
#include "runtime/audio/audio_object.h"
#include "runtime/audio/audio_output.h"
#include "runtime/core/event.h"

namespace runtime {

/// Plays named items on a pool of voices. A sound lasts as long as its clip in unscaled time, whether or
/// not anybody can hear it.
class AudioController {
 public:
  /// Gives a sub-item the clip that its reference names.
  using ClipResolver = std::function<void(AudioSubItem&)>;

  /// Replaces the app's controller, until the runtime ends. By default it has no device.
  static AudioController& Install(std::unique_ptr<AudioOutput> output = std::make_unique<AudioOutput>());
  /// Null until one is installed.
  static AudioController* Current();

  explicit AudioController(std::unique_ptr<AudioOutput> output);
  AudioController(const AudioController&) = delete;

  /// Returns the category as it is when it already exists.
  AudioCategory& AddCategory(const std::string& name, const std::string& parent = "");
  /// One that does not exist yet is added at the top.
  AudioCategory& Category(const std::string& name) { return AddCategory(name); }
  /// Replaces an item of the same name.
  void AddItem(const AudioItem& item);
  bool HasItem(std::string_view name) const { return items.contains(name); }

  /// Without a resolver, a reference is the path of a resource.
  void SetClipResolver(ClipResolver value);
  /// Forgets the clips that came from references; sounds that are playing go on.
  void UnloadAllClips();

  /// The sound follows `parent`, if there is one. An unknown name logs a warning and gives an empty handle.
  AudioObject Play(std::string_view name, const Ref<Transform>& parent = nullptr);
  AudioObject Play(std::string_view name, Vector3 worldPosition, const Ref<Transform>& parent = nullptr);

  /// There is one piece of music at a time; the old one fades out as the new one fades in. Asking for the
  /// one that is already playing changes nothing.
  AudioObject PlayMusic(std::string_view name, float fadeSeconds = 0);
  void StopMusic(float fadeSeconds = 0);
  void PauseMusic(float fadeSeconds = 0) { music.Pause(fadeSeconds); }
  void UnpauseMusic(float fadeSeconds = 0) { music.Unpause(fadeSeconds); }
  const AudioObject& Music() const { return music; }

  /// Scales everything; clamped to 0..1.
  float ListenerVolume() const { return listenerVolume; }
  void SetListenerVolume(float value);
  /// Sets "MasterVolume" or "MusicVolume", in decibels from -80 (silent) to 0. False for any other name.
  bool SetMixerParameter(std::string_view name, float decibels);

 private:
  friend class AudioObject;

  AudioItem* findPlayable(std::string_view name);
  AudioVoice* takeVoice();
  AudioVoice* start(std::string_view name, float fadeSeconds);
  void advance();
  void advance(AudioVoice& voice, float seconds);
  float volumeOf(const AudioVoice& voice) const;

  std::unique_ptr<AudioOutput> output;
  std::map<std::string, AudioCategory, std::less<>> categories;
  std::map<std::string, AudioItem, std::less<>> items;
  ClipResolver resolver;
  /// The items that the resolver has been asked about.
  std::set<std::string> resolved;
  std::array<AudioVoice, AudioOutput::kVoices> voices;
  AudioObject music;
  float listenerVolume = 1;
  float masterGain = 1;
  float musicGain = 1;
  Subscription advancing;
};

}  // namespace runtime
