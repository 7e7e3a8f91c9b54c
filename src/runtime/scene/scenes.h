#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "runtime/core/waitable.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

enum class LoadMode { Single, Additive };

/// Creates a scene's top objects as children of `scene`, a hidden root that takes no components itself.
using SceneBuilder = std::function<void(SceneObject& scene)>;

/// A requested load. Yield it to wait until the new scene is awake.
struct SceneLoad : Waitable {
  static constexpr float kReadyProgress = 0.9F;

  bool IsDone() const override { return progress >= 1; }

  std::string scene;
  LoadMode mode = LoadMode::Single;
  /// While false, the load rests at `kReadyProgress` and holds back later ones.
  bool allowActivation = true;
  float progress = 0;
};

/// Scenes by name. Loading an unknown name throws.
namespace Scenes {

void Register(std::string name, SceneBuilder build);
bool Exists(const std::string& name);
/// In the order of registration.
std::vector<std::string> Names();

/// Takes effect at the start of the next frame.
std::shared_ptr<SceneLoad> Load(std::string name, LoadMode mode = LoadMode::Single);
/// Takes one frame more, in which activation can be held back.
std::shared_ptr<SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
/// For start-up and tests, between frames.
void LoadNow(const std::string& name, LoadMode mode = LoadMode::Single);

const std::string& ActiveName();
/// The top objects of every loaded scene, and those kept across scenes.
std::vector<Ref<SceneObject>> TopObjects();

/// Raised after a scene's `Awake`s and `OnEnable`s, before its `Start`s.
Event<const std::string&, LoadMode>& Loaded();

/// For the runtime.
void RunPendingLoads();

}  // namespace Scenes
}  // namespace runtime
