/*
 * Finds, creates, reparents, resets and destroys scene objects, and walks upward along real or
 * visual parents. The path lookups share root->Find and differ in how they answer a miss.
 * FindOrCreateObject descends one name at a time through findOrCreateChild, while the visual walk
 * steps through VisualParent. Arguments arrive as Place, so using a missing one throws unless the
 * function tests it first.
 */
#include "engine/scene/hierarchy.h"

#include <algorithm>
#include <ranges>

#include "runtime/core/format.h"
#include "runtime/ui/rect_transform.h"

namespace SceneObjectUtil {
namespace {

using runtime::Exception;
using runtime::Format;

SceneObject& findOrCreateChild(Place parent, const std::string& name) {
  if (!parent) {
    const Ref<SceneObject> top = runtime::FindObjectByPath("/" + name);
    return top ? *top : SceneObject::Create(name);
  }
  const auto children = parent->Children();
  // Among several children of the same name, the first is taken.
  const auto found = std::ranges::find(children, name, &SceneObject::Name);
  if (found != children.end()) return **found;

  SceneObject& created = SceneObject::Create(name);
  created.SetParent(parent.Get(), Keep::WorldPose);
  return created;
}

}  // namespace

// The silence covers a path that is not found; a missing root still throws, through Place.
Ref<SceneObject> GetSceneObjectByPathOrSilence(Place root, std::string_view path) { return root->Find(path); }

Ref<SceneObject> GetSceneObjectByPath(Place root, std::string_view path) {
  Ref<SceneObject> found = root->Find(path);
  if (!found) {
    detail::LogCannotFind(root, path);
  }
  return found;
}

SceneObject& GetSceneObjectByPathOrThrow(Place root, std::string_view path) {
  if (const Ref<SceneObject> found = root->Find(path)) return *found;
  throw Exception(Format("Child transform at \"{0}\" does not contain a scene object.", path));
}

Transform& FindOrThrow(Place root, std::string_view path) {
  // Tested here so that a missing root gets this message instead of the exception Place would
  // throw.
  if (!root) throw Exception("GetComponentByPathOrThrow called with invalid root transform!");
  if (const Ref<SceneObject> found = root->Find(path)) return found->transform();
  throw Exception(Format("Could not find transform \"{0}\"", path));
}

SceneObject& FindOrCreateObject(std::string_view path) {
  if (const Ref<SceneObject> existing = runtime::FindObjectByPath(path)) return *existing;
  if (path.starts_with('/')) {
    // Without this, "/Canvas/Menu" would split into an empty name, "Canvas" and "Menu". Now
    // "Canvas" is sought at the top and "Menu" among its children.
    path.remove_prefix(1);
  }
  Place current = nullptr;
  for (const auto segment : std::views::split(path, '/')) {
    current = findOrCreateChild(current, std::string(segment.begin(), segment.end()));
  }
  return current ? *current : findOrCreateChild(nullptr, "");
}

bool HasAncestor(Place object, Place ancestor) { return object && ancestor && object->IsChildOf(*ancestor); }

Place VisualParent(Place object) {
  // An empty virtual parent ends the visual ancestry here; the real parent is not a fallback.
  if (const auto displaced = object->GetComponent<IHasVirtualParent>()) return displaced->VirtualParent();
  return object->Parent();
}

bool IsVisualChildOf(Place child, Place parent) {
  // Starting at the child makes an object its own visual child. Virtual parents must not form a
  // ring, since only a match or an object without a visual parent ends the loop.
  for (Place current = child; current; current = VisualParent(current)) {
    if (current.Get() == parent.Get()) return true;
  }
  return false;
}

void SetLayerRecursively(Place root, int layer) {
  root->SetLayer(layer);
  for (int index = 0; index < root->ChildCount(); ++index) {
    SetLayerRecursively(root->Child(index), layer);
  }
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (const Ref<SceneObject>& object : objects) {
    SetShown(object, active);
  }
}

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ToIdentityTransform(Place object) {
  Transform& transform = object->transform();
  transform.SetLocalPosition(Vector3(0));
  transform.SetLocalRotation(Quaternion());
  transform.SetLocalScale(Vector3(1));
}

void ParentToAndZeroPosition(Place object, Place newParent) {
  object->SetParent(newParent.Get(), Keep::LocalPose);
  object->transform().SetLocalScale(Vector3(1));
  object->transform().SetLocalPosition(Vector3(0));
}

void ParentToAndZero(Place object, Place newParent, bool autoMatchRectSizeDeltas) {
  // InstantiateAndZero passes the copy's current parent, so for its copies this step is skipped
  // and the reset follows directly.
  if (object->Parent() != newParent.Get()) {
    object->SetParent(newParent.Get(), Keep::LocalPose);
  }
  ToIdentityTransform(object);
  if (!autoMatchRectSizeDeltas || !newParent) return;

  const auto rectangle = object->GetComponent<runtime::RectTransform>();
  const auto parentRectangle = newParent->GetComponent<runtime::RectTransform>();
  if (rectangle && parentRectangle) {
    rectangle->SetSizeDelta(parentRectangle->SizeDelta());
  }
}

void DestroyAllChildren(Place parent, const std::vector<Place>& exceptions) {
  const auto children = parent->Children();
  for (const Ref<SceneObject>& child : std::views::reverse(children)) {
    // Compared by scene object, so an exception given as one of its components spares the object
    // too.
    if (std::ranges::find(exceptions, child.Get(), &Place::Get) == exceptions.end()) {
      Destroy(child);
    }
  }
}

std::string ToPath(Place object) { return object ? ToPath(object->Parent()) + "." + object->Name() : ""; }

std::string TransformHierarchy(Place object) {
  // The recursion ends above the topmost object, where the prefix comes from; a missing object
  // therefore gives just "Scene Root".
  return object ? TransformHierarchy(object->Parent()) + "->" + object->Name() : "Scene Root";
}

void detail::LogCannotFind(Place root, std::string_view path) {
  Log::Error(Format("Cannot find {0} on {1}.", path, root->Name()), root.Get());
}

}  // namespace SceneObjectUtil
