/*
 * Turns the clip reference of an audio sub-item into a clip when the audio controller asks. A
 * resolver installs itself in the controller on waking and takes itself out on destruction, while
 * CacheAudio components add clips to its cache when they start.
 */
#include "engine/audio/game_audio_resolver.h"

#include "foundation/vocabulary.h"
#include "runtime/audio/audio_controller.h"

namespace amber {
namespace {

using runtime::AudioClip, runtime::AudioController, runtime::AudioSubItem;

/// The resolver that the controller asks. The next scene's may wake before the last one's is destroyed.
struct Hooked {
  Ref<GameAudioResolver> resolver;
};

}  // namespace

void GameAudioResolver::Awake() {
  AudioController* controller = AudioController::Current();
  if (!controller) return;

  Static<Hooked>().resolver = this;
  controller->SetClipResolver([self = Ref(this)](AudioSubItem& subItem) { self->Resolve(subItem); });
}

void GameAudioResolver::OnDestroy() {
  AudioController* controller = AudioController::Current();
  // Only the resolver that hooked in last may unhook. If scene B's has woken before scene A's is
  // destroyed, A's must leave B's in place.
  if (controller && Static<Hooked>().resolver == this) {
    controller->SetClipResolver(nullptr);
  }
}

void GameAudioResolver::Resolve(AudioSubItem& subItem) const {
  subItem.clip = findClip(subItem.clipReference);
  if (!subItem.clip) {
    Log::Warning("No audio clip was found for the reference \"" + subItem.clipReference + "\".", this);
  }
}

std::shared_ptr<const AudioClip> GameAudioResolver::findClip(const std::string& reference) const {
  if (reference.empty()) return nullptr;

  // With the folder "ui", the reference "click" becomes "ui/click". PoolItems stores references as
  // given, so a pooled one must already carry the folder.
  const std::string key = folder.empty() ? reference : folder + "/" + reference;
  const auto cached = cachedResources.find(key);
  // An entry whose Clip is null still counts as found, and the resources are then not tried.
  return cached != cachedResources.end() ? cached->second.Clip : AudioClip::Find(key);
}

void GameAudioResolver::PoolItems(const std::vector<ResolverResource>& resources) {
  for (const ResolverResource& resource : resources) {
    cachedResources.insert_or_assign(resource.ClipReference, resource);
  }
}

void CacheAudio::Start() { Finder::FindOrThrow<GameAudioResolver>().PoolItems(resources); }

}  // namespace amber
