#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/audio_item.h"
#include "runtime/vocabulary.h"

namespace amber {

struct ResolverResource {
  std::string ClipReference;
  std::shared_ptr<const runtime::AudioClip> Clip;
};

/// For as long as it lives, finds the clips of the audio controller's items: in its cache, or else among the
/// app's resources.
class GameAudioResolver : public Component {
 public:
  /// Goes before every reference, in the cache as among the resources.
  std::string folder;

  /// Warns when that leaves the sub-item without a clip.
  void Resolve(runtime::AudioSubItem& subItem) const;
  /// A later resource replaces an earlier one of the same reference.
  void PoolItems(const std::vector<ResolverResource>& resources);

 private:
  void Awake() override;
  void OnDestroy() override;

  std::shared_ptr<const runtime::AudioClip> findClip(const std::string& reference) const;

  std::map<std::string, ResolverResource> cachedResources;
};

/// Hands its clips to the scene's resolver when it starts.
class CacheAudio : public Component {
 public:
  std::vector<ResolverResource> resources;

 private:
  void Start() override;
};

}  // namespace amber
