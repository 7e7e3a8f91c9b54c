#pragma once

#include <memory>
#include <string>

#include "foundation/vocabulary.h"
#include "runtime/audio/audio_object.h"

namespace hfi::core::audio {

enum class PlayAudioLocation {
  /// Nowhere in particular.
  Default,
  /// Where an object is now.
  StartAtTransform,
  /// Wherever an object goes.
  FollowTransform,
};

/// Plays a sound, and lasts as long as it does.
class PlayAudioCommand : public Command {
 public:
  /// Empty until the command has started.
  const runtime::AudioObject& AudioObject() const { return audioObject; }

 protected:
  runtime::AudioObject audioObject;
};

/// What `AudioUtil` plays through. A sound follows its `parent`, which may be empty.
class IAudioUtilSource {
 public:
  virtual ~IAudioUtilSource() = default;

  virtual runtime::AudioObject Play(const std::string& sound, Ref<Transform> parent) = 0;
  virtual runtime::AudioObject Play(const std::string& sound, Vector3 worldPosition,
                                    Ref<Transform> parent) = 0;
  virtual std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Ref<Transform> parent) = 0;
  virtual std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Vector3 worldPosition,
                                                        Ref<Transform> parent) = 0;
};

/// Plays through the audio controller. An empty name, or an app without a controller, is silent.
class DefaultAudioUtilSource : public IAudioUtilSource {
 public:
  runtime::AudioObject Play(const std::string& sound, Ref<Transform> parent) override;
  runtime::AudioObject Play(const std::string& sound, Vector3 worldPosition, Ref<Transform> parent) override;
  std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Ref<Transform> parent) override;
  std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Vector3 worldPosition,
                                                Ref<Transform> parent) override;
};

/// The command of the default source.
class DefaultPlayAudioCommand : public PlayAudioCommand {
 public:
  DefaultPlayAudioCommand(std::string sound, Ref<Transform> parent)
      : sound(std::move(sound)), parent(std::move(parent)) {}
  DefaultPlayAudioCommand(std::string sound, Vector3 worldPosition, Ref<Transform> parent)
      : sound(std::move(sound)),
        worldPosition(worldPosition),
        parent(std::move(parent)),
        playAtWorldPosition(true) {}

 private:
  Routine execute() override;

  std::string sound;
  Vector3 worldPosition;
  Ref<Transform> parent;
  /// Whether it was made with a position, or follows `parent` from where that is.
  bool playAtWorldPosition = false;
};

/// Plays named sounds through the app's source, which is the default one unless another was set first.
namespace AudioUtil {

/// Logs an error and changes nothing once there is a source.
void SetSource(std::shared_ptr<IAudioUtilSource> source);
bool Initialized();

runtime::AudioObject Play(const std::string& sound, Ref<Transform> parent = nullptr);
runtime::AudioObject Play(const std::string& sound, Vector3 worldPosition, Ref<Transform> parent = nullptr);
runtime::AudioObject Play(const std::string& sound, PlayAudioLocation location, Ref<Transform> parent);

/// Nothing plays until the command runs.
std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Ref<Transform> parent = nullptr);
std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Vector3 worldPosition,
                                              Ref<Transform> parent = nullptr);

}  // namespace AudioUtil
}  // namespace hfi::core::audio
