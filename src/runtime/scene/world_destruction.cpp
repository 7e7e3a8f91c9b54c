/*
 * Destroys objects and components, either at once through DestroyNow or queued by Doom until the
 * next Sweep. A destroyed tree is marked, its components get their farewells, and it is retired
 * and moved to the graveyard, where it waits for Sweep to free it. Memory thus outlives the hooks
 * that asked for its destruction.
 */
#include <algorithm>

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"
#include "runtime/core/time.h"
#include "runtime/scene/world.h"

namespace runtime {
namespace {

Component& asRemovableComponent(Object& target) {
  auto* component = dynamic_cast<Component*>(&target);
  if (!component || component == &component->transform()) {
    throw ArgumentException("Only scene objects and components other than transforms can be destroyed.");
  }
  return *component;
}

}  // namespace

void World::Doom(const Ref<Object>& target) {
  if (!target) return;
  if (auto* object = dynamic_cast<SceneObject*>(target.Get())) {
    if (std::exchange(object->doomed, true)) return;
    if (object->parent) NotifyChildrenChanged(*object->parent);
  } else {
    asRemovableComponent(*target).doomed = true;
  }
  doomed.push_back(target);
}

void World::DestroyNow(Object& target) {
  if (auto* object = dynamic_cast<SceneObject*>(&target)) {
    destroyObject(*object);
  } else {
    destroyComponent(asRemovableComponent(target));
  }
}

void World::Sweep() {
  // Walked by index, because Doom notifies the parent and a hook may append to timedDooms
  // meanwhile. The exchange leaves an empty target behind, which marks the entry for erasing.
  for (std::size_t index = 0; index < timedDooms.size(); ++index) {
    if (timedDooms[index].time <= Time::Now()) Doom(std::exchange(timedDooms[index].target, nullptr));
  }
  std::erase_if(timedDooms, [](const TimedDoom& each) { return !each.target; });

  // Hooks and destructors may doom more.
  while (!doomed.empty() || !graveyard.empty()) {
    for (const Ref<Object>& target : std::exchange(doomed, {})) {
      if (target) DestroyNow(*target);
    }
    std::exchange(graveyard, {}).clear();
  }
}

// References stay good until the whole tree has had its OnDisable and OnDestroy.
void World::destroyObject(SceneObject& object) {
  if (object.destroyed || object.isHiddenRoot) return;
  // The whole tree is flagged before the first farewell, so a hook that destroys an object in it
  // again returns at the guard above.
  markDestroyed(object);
  RefreshActivity(object);

  // A hook may start another walk on the same stack. If this one holds entries 0 to 2, a nested
  // one gathers from 3 on and cuts the stack back to 3, leaving these as they were.
  const std::size_t first = gathered.size();
  gatherTree(object);
  forGathered(first, [this](Component& component) { sayFarewell(component); });
  gathered.resize(first);
  retireTree(object);

  SceneObject& parent = *object.parent;
  graveyard.push_back(object.leaveParent());
  NotifyChildrenChanged(parent);
}

void World::destroyComponent(Component& component) {
  if (component.destroyed) return;
  sayFarewell(component);
  component.Retire();

  auto& siblings = component.attachedTo->components;
  // Searched only now, since OnDestroy may have added or removed siblings and so moved the
  // entries.
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  graveyard.push_back(std::move(*place));
  siblings.erase(place);
}

void World::markDestroyed(SceneObject& object) {
  object.destroyed = true;
  if (object.tag != kUntagged) std::erase(tagged, &object);
  for (const auto& child : object.children) {
    markDestroyed(*child);
  }
}

void World::sayFarewell(Component& component) {
  // Set before the hooks run, so a component that a hook destroys during an outer walk is passed
  // over when that walk reaches it.
  if (std::exchange(component.destroyed, true)) return;
  updateLiveness(component);
  component.AbandonRoutines();
  if (component.awoken) RunLogged([&] { component.OnDestroy(); }, &component);
}

void World::retireTree(SceneObject& object) {
  object.Retire();
  for (const auto& component : object.components) {
    component->Retire();
  }
  for (const auto& child : object.children) {
    retireTree(*child);
  }
}

void World::destroyChildren(SceneObject& root) {
  while (!root.children.empty()) {
    destroyObject(*root.children.back());
  }
}

SceneObject& World::ReplaceScenes(std::string name) {
  // Roots 0 and 1 stay. The active one is emptied and renamed rather than replaced, so its address
  // does not change.
  while (sceneRoots.size() > 2) {
    destroyChildren(*sceneRoots.back());
    sceneRoots.back()->Retire();
    graveyard.push_back(std::move(sceneRoots.back()));
    sceneRoots.pop_back();
  }
  destroyChildren(ActiveSceneRoot());
  ActiveSceneRoot().SetName(std::move(name));
  return ActiveSceneRoot();
}

void World::Clear() {
  // A farewell may create objects anywhere.
  do {
    ReplaceScenes("Untitled");
    destroyChildren(PersistentRoot());
    destroyChildren(*templateRoot);
    Sweep();
  } while (ActiveSceneRoot().ChildCount() + PersistentRoot().ChildCount() > 0);
}

void Destroy(const Ref<Object>& target) {
  if (target) World::Get().Doom(target);
}

void Destroy(const Ref<Object>& target, float seconds) {
  // Asked for at time 10 with 2.5 seconds, the target is doomed by the first Sweep at or after
  // 12.5.
  World::Get().DoomLater(target, Time::Now() + seconds);
}

void DestroyImmediate(const Ref<Object>& target) {
  if (target) World::Get().DestroyNow(*target);
}

}  // namespace runtime
