#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/statics.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

/// Owns every scene object and calls the components' hooks. For the runtime's own use: app code goes
/// through `SceneObject`, `Component` and `Scenes`.
class World {
 public:
  static World& Get() { return Static<World>(); }

  World();
  ~World();

  /// Hidden objects whose children are the top objects of a scene. The first holds those that are kept
  /// across scenes, the second is the active scene's, and any others were loaded beside it.
  const std::vector<std::unique_ptr<SceneObject>>& SceneRoots() const { return sceneRoots; }
  SceneObject& PersistentRoot() { return *sceneRoots[0]; }
  SceneObject& ActiveSceneRoot() { return *sceneRoots[1]; }
  SceneObject& TemplateRoot() { return *templateRoot; }
  SceneObject& AddSceneRoot(std::string name);
  /// Destroys every scene, and leaves an empty active one of this name.
  SceneObject& ReplaceScenes(std::string name);
  /// Destroys everything.
  void Clear();

  void Assemble(const std::function<void()>& build);
  SceneObject& Clone(const SceneObject& original, SceneObject& parent, Keep keep);

  /// Bring the hooks in line with the enabled and active flags.
  void Refresh(Component& component);
  void RefreshActivity(SceneObject& object);
  void NotifyParentChanged(SceneObject& object);
  void NotifyChildrenChanged(SceneObject& object);
  /// Calls `hook` for every woken component on an active object.
  void Broadcast(const std::function<void(Component&)>& hook);

  void RunStarts();
  void RunHook(detail::FrameHook hook);

  void Doom(const Ref<Object>& target);
  void DoomLater(const Ref<Object>& target, double time) { timedDooms.push_back({target, time}); }
  void DestroyNow(Object& target);
  /// The end of a frame: destroys what is doomed and frees what is destroyed.
  void Sweep();

  std::vector<SceneObject*> tagged;

 private:
  struct TimedDoom {
    Ref<Object> target;
    double time;
  };

  static std::unique_ptr<SceneObject> makeRoot(std::string name, bool active);
  static void reserveCopies(const SceneObject& original, CloneMap& copies);
  static std::unique_ptr<SceneObject> copyTree(const SceneObject& original, CloneMap& copies);

  template <class Action>
  void forGathered(std::size_t first, Action action);
  void gatherOwn(SceneObject& object);
  void gatherTree(SceneObject& object);
  void spreadActivity(SceneObject& object);
  void registerTags(SceneObject& object);

  void refreshGathered(std::size_t first);
  void wake(Component& component);
  void updateLiveness(Component& component);
  void list(Component& component);
  void unlist(Component& component);

  void destroyObject(SceneObject& object);
  void destroyComponent(Component& component);
  void markDestroyed(SceneObject& object);
  void retireTree(SceneObject& object);
  void sayFarewell(Component& component);
  void destroyChildren(SceneObject& root);

  std::vector<std::unique_ptr<SceneObject>> sceneRoots;
  std::unique_ptr<SceneObject> templateRoot;

  /// A stack of the components that the walks in progress will call. Hooks change the tree, so a walk
  /// gathers first and calls afterwards; one shared stack keeps that free of allocations.
  std::vector<Component*> gathered;
  int assembling = 0;
  std::vector<Ref<Component>> asleep;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> starting;
  /// In calling order; a component that left is null until the next run.
  std::array<std::vector<Component*>, detail::kFrameHookCount> hooked;

  std::vector<Ref<Object>> doomed;
  std::vector<TimedDoom> timedDooms;
  std::vector<std::unique_ptr<Object>> graveyard;
};

template <class Action>
void World::forGathered(std::size_t first, Action action) {
  for (std::size_t index = first, end = gathered.size(); index < end; ++index) {
    action(*gathered[index]);
  }
}

}  // namespace runtime
