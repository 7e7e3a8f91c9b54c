/*
 * Clones a scene object with its subtree in two passes over the original: reserveCopies enters
 * objects and components in a CloneMap, then copyTree builds the copies and assigns them to their
 * entries. Clone hangs the finished tree under its parent and refreshes its activity after that,
 * so that hooks meet a complete tree. Doomed children are left out of both passes.
 */
#include "runtime/core/exceptions.h"
#include "runtime/scene/world.h"

namespace runtime {

void World::reserveCopies(const SceneObject& original, CloneMap& copies) {
  copies.Reserve(original);
  for (const auto& component : original.components) {
    copies.Reserve(*component);
  }
  for (const auto& child : original.children) {
    if (!child->doomed) reserveCopies(*child, copies);
  }
}

std::unique_ptr<SceneObject> World::copyTree(const SceneObject& original, CloneMap& copies) {
  std::unique_ptr<SceneObject> copy(new SceneObject(original.name));
  copies.Assign(original, *copy);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->activeSelf = original.activeSelf;

  for (const auto& component : original.components) {
    if (component->doomed) continue;
    const detail::ComponentTraits& traits = *component->classTraits;
    copies.Assign(*component, copy->own(traits.copy(*component), traits));
  }
  for (const auto& child : original.children) {
    if (!child->doomed) copy->adopt(copyTree(*child, copies));
  }
  return copy;
}

void World::registerTags(SceneObject& object) {
  // copyTree only sets the field; the copy enters the shared list here, once it belongs to the
  // world. markDestroyed takes the pointer out again.
  if (object.tag != kUntagged) tagged.push_back(&object);
  for (const auto& child : object.children) {
    registerTags(*child);
  }
}

SceneObject& World::Clone(const SceneObject& original, SceneObject& parent, Keep keep) {
  if (original.destroyed || parent.destroyed) {
    throw MissingReferenceException("A destroyed object cannot be cloned or given a clone.");
  }

  std::unique_ptr<SceneObject> tree;
  {
    CloneMap copies;
    reserveCopies(original, copies);
    tree = copyTree(original, copies);
  }
  SceneObject& copy = parent.adopt(std::move(tree));
  // Set after the adoption, since world values have to be worked out against the new parent.
  if (keep == Keep::WorldPose) {
    copy.pose->SetPosition(original.pose->Position());
    copy.pose->SetRotation(original.pose->Rotation());
    copy.pose->SetWorldScale(original.pose->WorldScale());
  }
  registerTags(copy);
  RefreshActivity(copy);
  NotifyChildrenChanged(parent);
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& parent, Keep keep) {
  World& world = World::Get();
  return world.Clone(original, parent.Id() ? *parent : world.ActiveSceneRoot(), keep);
}

Component& detail::InstantiateComponent(const Component& original, const Ref<SceneObject>& parent,
                                        Keep keep) {
  const SceneObject& source = original.sceneObject();
  int index = 0;
  // Counts the components ahead of the original that copyTree keeps. On a source that is not
  // doomed, with three components of which the second is doomed, the third is found at position 2
  // but its copy stands at index 1.
  for (int position = 0; &source.ComponentAt(position) != &original; ++position) {
    if (!source.ComponentAt(position).IsDoomed() || source.IsDoomed()) ++index;
  }

  // Picked before anything wakes, since waking may add and remove components.
  Component* match = nullptr;
  Assemble([&] { match = &Instantiate(source, parent, keep).ComponentAt(index); });
  return *match;
}

}  // namespace runtime
