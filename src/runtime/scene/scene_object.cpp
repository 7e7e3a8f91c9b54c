/*
 * Builds and edits the scene tree, and searches it by path or tag. A parent owns its children, and
 * `adopt` and `leaveParent` keep that ownership in step with each child's `parent` pointer. Edits
 * change the tree first and then tell the `World`, whose refreshes and notices can run component
 * code, so the tree has to be consistent by then.
 */
#include "runtime/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "runtime/core/exceptions.h"
#include "runtime/core/frame.h"
#include "runtime/scene/world.h"

namespace runtime {
namespace {

Ref<SceneObject> findActiveBelow(const SceneObject& start, std::string_view path) {
  if (const auto found = start.Find(path); found && found->ActiveInHierarchy()) return found;
  for (int index = 0; index < start.ChildCount(); ++index) {
    if (auto found = findActiveBelow(start.Child(index), path)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::activeSceneRoot() { return World::Get().ActiveSceneRoot(); }

SceneObject& SceneObject::createChild(std::string childName, std::unique_ptr<Transform> childPose,
                                      const detail::ComponentTraits& traits) {
  if (destroyed) throw MissingReferenceException(fmt::format("The object '{}' has been destroyed.", name));
  SceneObject& child = adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(childName))));
  child.layer = layer;
  // The child has no components or children yet and its own switch is on, so copying the parent's
  // state is enough. It has to come before `attach`, which wakes the transform only on an active
  // object.
  child.activeInHierarchy = activeInHierarchy;
  child.attach(std::move(childPose), traits);
  World::Get().NotifyChildrenChanged(*this);
  return child;
}

void SceneObject::attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits) {
  if (destroyed) throw MissingReferenceException(fmt::format("The object '{}' has been destroyed.", name));
  Component& added = own(std::move(component), traits);
  added.OnAttached();
  World::Get().Refresh(added);
}

Component& SceneObject::own(std::unique_ptr<Component> component, const detail::ComponentTraits& traits) {
  component->attachedTo = this;
  component->classTraits = &traits;
  // The cast is unchecked: the first component given to an object has to be a `Transform`.
  if (!pose) pose = static_cast<Transform*>(component.get());
  return *components.emplace_back(std::move(component));
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
  child->parent = this;
  return *children.emplace_back(std::move(child));
}

// Needs a parent. The pointer is moved out before its slot is erased, as erasing a slot that still
// owned this object would delete it. The caller must hand the result to `adopt`, or the object
// dies with it.
std::unique_ptr<SceneObject> SceneObject::leaveParent() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  std::exchange(parent, nullptr)->children.erase(place);
  return self;
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetTag(std::string_view value) {
  if (tag == value || destroyed) return;
  auto& tagged = World::Get().tagged;
  // An object already on the list moves to its end, so the order is that of the latest tagging.
  std::erase(tagged, this);
  tag = value;
  if (tag != kUntagged) tagged.push_back(this);
}

void SceneObject::SetLayer(int value) { SetVisibleProperty(layer, value); }

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) != active) World::Get().RefreshActivity(*this);
}

bool SceneObject::IsDoomed() const { return doomed || destroyed || (parent && parent->IsDoomed()); }

Ref<SceneObject> SceneObject::Parent() const { return parent && !parent->isHiddenRoot ? parent : nullptr; }

SceneObject& SceneObject::Root() const { return Parent() ? parent->Root() : sceneObject(); }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, Keep keep) {
  if (destroyed) return;
  // The parent of the topmost object is the hidden root, so an empty `newParent` keeps the object
  // in its own scene, even if another one is active.
  moveUnder(newParent ? *newParent : *Root().parent, keep);
}

void SceneObject::KeepAcrossScenes() { SetParent(World::Get().PersistentRoot(), Keep::WorldPose); }

void SceneObject::moveUnder(SceneObject& newParent, Keep keep) {
  if (&newParent == parent) return;
  // `IsChildOf` counts the object itself, so this refuses both the object and its descendants,
  // which would close the branch into a ring. Without a parent there is no owner to take the
  // object from.
  if (newParent.IsChildOf(*this) || newParent.destroyed || !parent) {
    throw InvalidOperationException(fmt::format("'{}' cannot become a child of '{}'.", name, newParent.name));
  }

  SceneObject& oldParent = *parent;
  if (keep == Keep::WorldPose) {
    // Read before the move, as world values are worked out through the parent. With the object at
    // x = 10 and a new unturned, unscaled parent at x = 4, `SetPosition` below stores a local x of
    // 6.
    const Vector3 position = pose->Position();
    const Quaternion rotation = pose->Rotation();
    const Vector3 scale = pose->WorldScale();
    newParent.adopt(leaveParent());
    pose->SetPosition(position);
    pose->SetRotation(rotation);
    pose->SetWorldScale(scale);
  } else {
    newParent.adopt(leaveParent());
  }

  World& world = World::Get();
  // Activity comes first: `NotifyParentChanged` reaches awoken components only, so one that this
  // move wakes hears of its new parent too.
  world.RefreshActivity(*this);
  world.NotifyParentChanged(*this);
  world.NotifyChildrenChanged(oldParent);
  world.NotifyChildrenChanged(newParent);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsChildOf(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw OutOfRangeException(fmt::format("The object '{}' has no child {}.", name, index));
  }
  return *children[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> snapshot;
  snapshot.reserve(children.size());
  for (const auto& child : children) {
    if (!child->doomed) snapshot.emplace_back(child.get());
  }
  return snapshot;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    // A miss goes on to the next sibling of the same name: "A/B" is found under the second A if
    // the first has no B.
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
  return static_cast<int>(place - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  index = std::clamp(index, 0, parent->ChildCount() - 1);
  const auto from = parent->children.begin() + SiblingIndex();
  const auto to = parent->children.begin() + index;
  if (from == to) return;

  // In [A, B, C, D], moving A to 2 gives [B, C, A, D], and moving D to 1 gives [A, D, B, C]; the
  // others keep their order.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  World::Get().NotifyChildrenChanged(*parent);
}

void SceneObject::SetAsLastSibling() {
  if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

const std::vector<SceneObject*>& TaggedObjects() { return World::Get().tagged; }

Ref<SceneObject> FindObjectWithTag(std::string_view tag) {
  for (SceneObject* object : TaggedObjects()) {
    if (object->ActiveInHierarchy() && object->Tag() == tag) return object;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> found;
  for (SceneObject* object : TaggedObjects()) {
    if (object->ActiveInHierarchy() && object->Tag() == tag) found.emplace_back(object);
  }
  return found;
}

Ref<SceneObject> FindObjectByPath(std::string_view path) {
  for (const auto& root : World::Get().SceneRoots()) {
    // With "/" in front the path has to begin at a top object, and `Find` may return an inactive
    // one, hence the check below.
    const auto found = path.starts_with('/') ? root->Find(path.substr(1)) : findActiveBelow(*root, path);
    if (found && found->ActiveInHierarchy()) return found;
  }
  return nullptr;
}

}  // namespace runtime
