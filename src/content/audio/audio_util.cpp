/*
 * Routes requests for named sounds to one installed source and plays them through the audio
 * controller by default. The free functions of AudioUtil pass through Source(), which creates the
 * default source the first time it is needed. Another source therefore has to be set before the
 * first sound or command is asked for. Direct plays and commands of the default source meet in
 * PlayOnController, so both treat an empty name or an absent controller alike.
 */
#include "content/audio/audio_util.h"

#include <optional>

#include "runtime/audio/audio_controller.h"

namespace hfi::core::audio {
namespace {

using runtime::AudioController, runtime::AudioObject;

struct Installed {
  std::shared_ptr<IAudioUtilSource> source;
};

// Fills the empty slot on first use, after which SetSource refuses a replacement.
IAudioUtilSource& Source() {
  auto& source = Static<Installed>().source;
  if (!source) {
    source = std::make_shared<DefaultAudioUtilSource>();
  }
  return *source;
}

// Without a position the controller gets only the parent, which differs from passing a position of
// zero. An empty audio object is returned when there is nothing to play or nothing to play it on.
AudioObject PlayOnController(const std::string& sound, const std::optional<Vector3>& worldPosition,
                             const Ref<Transform>& parent) {
  AudioController* controller = AudioController::Current();
  if (sound.empty() || !controller) return {};
  return worldPosition ? controller->Play(sound, *worldPosition, parent) : controller->Play(sound, parent);
}

}  // namespace

AudioObject DefaultAudioUtilSource::Play(const std::string& sound, Ref<Transform> parent) {
  return PlayOnController(sound, std::nullopt, parent);
}

AudioObject DefaultAudioUtilSource::Play(const std::string& sound, Vector3 worldPosition,
                                         Ref<Transform> parent) {
  return PlayOnController(sound, worldPosition, parent);
}

std::shared_ptr<PlayAudioCommand> DefaultAudioUtilSource::PlayCommand(const std::string& sound,
                                                                      Ref<Transform> parent) {
  return Make<DefaultPlayAudioCommand>(sound, parent);
}

std::shared_ptr<PlayAudioCommand> DefaultAudioUtilSource::PlayCommand(const std::string& sound,
                                                                      Vector3 worldPosition,
                                                                      Ref<Transform> parent) {
  return Make<DefaultPlayAudioCommand>(sound, worldPosition, parent);
}

// The sound starts with the first step, not when the command is made, and the command then checks
// once a frame whether it still plays. A looping sound keeps the command running until something
// stops it.
Routine DefaultPlayAudioCommand::execute() {
  audioObject =
      PlayOnController(sound, playAtWorldPosition ? std::optional(worldPosition) : std::nullopt, parent);
  while (audioObject.IsPlaying()) {
    co_yield NextFrame();
  }
}

namespace AudioUtil {

void SetSource(std::shared_ptr<IAudioUtilSource> source) {
  if (Initialized()) {
    Log::Error("IAudioUtilSource is not null!");
    return;
  }
  // A null source leaves the slot empty, so the default can still be created later.
  Static<Installed>().source = std::move(source);
}

// Looks at the slot directly. Going through Source() would create the default, and SetSource could
// then never succeed.
bool Initialized() { return Static<Installed>().source != nullptr; }

AudioObject Play(const std::string& sound, Ref<Transform> parent) { return Source().Play(sound, parent); }

AudioObject Play(const std::string& sound, Vector3 worldPosition, Ref<Transform> parent) {
  return Source().Play(sound, worldPosition, parent);
}

// Default ignores `parent`. StartAtTransform reads its position once and passes no parent on, so
// the sound stays where it began, while FollowTransform passes both. The last two dereference
// `parent`, which must therefore not be empty.
AudioObject Play(const std::string& sound, PlayAudioLocation location, Ref<Transform> parent) {
  switch (location) {
    case PlayAudioLocation::Default:
      return Play(sound);
    case PlayAudioLocation::StartAtTransform:
      return Play(sound, parent->Position());
    case PlayAudioLocation::FollowTransform:
      return Play(sound, parent->Position(), parent);
  }
  // Reached only by a number cast to the enum that matches none of its values.
  throw ArgumentException("Unexpected value for location: " + std::to_string(static_cast<int>(location)));
}

std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Ref<Transform> parent) {
  return Source().PlayCommand(sound, parent);
}

std::shared_ptr<PlayAudioCommand> PlayCommand(const std::string& sound, Vector3 worldPosition,
                                              Ref<Transform> parent) {
  return Source().PlayCommand(sound, worldPosition, parent);
}

}  // namespace AudioUtil
}  // namespace hfi::core::audio
