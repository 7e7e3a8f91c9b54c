#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/hierarchy.h"

/// T may be a base class or an interface. A lookup with one result allocates nothing.
namespace SceneObjectUtil {

namespace detail {

/// Throws with `pattern`, whose "{0}" stands for the type's full name.
[[noreturn]] void ThrowMissing(std::string_view pattern, const TypeInfo& type);
void LogUnableToGet(const TypeInfo& type, Place object);

template <class T>
T& OrThrow(const Ref<T>& found, std::string_view pattern) {
  if (!found) ThrowMissing(pattern, TypeOf<T>());
  return *found;
}

}  // namespace detail

/// The first T on an active object of the loaded scenes.
template <class T>
Ref<T> Find() {
  return runtime::FindComponentOfType<T>();
}

/// The object's T, which is added when there is none.
template <class T>
T& GetComponentForced(Place object) {
  return object->GetOrAddComponent<T>();
}

template <class T>
T& FindOrCreateComponentObject(std::string_view objectPath) {
  return GetComponentForced<T>(FindOrCreateObject(objectPath));
}

template <class T>
Ref<T> GetComponentWithLogging(Place object) {
  Ref<T> found = object->GetComponent<T>();
  if (!found) {
    detail::LogUnableToGet(TypeOf<T>(), object);
  }
  return found;
}

template <class T>
T& GetComponentOrThrow(Place object) {
  return detail::OrThrow(object->GetComponent<T>(), "SceneObject does not contain component {0}");
}

template <class T>
T& GetComponentOrThrow(const Transform& transform) {
  return detail::OrThrow(transform.GetComponent<T>(), "Transform does not contain component {0}");
}

/// Searches the object and its active descendants.
template <class T>
T& GetComponentInChildrenOrThrow(Place object) {
  return detail::OrThrow(object->GetComponentInChildren<T>(),
                         "Neither the scene object nor its children contain component {0}");
}

/// Starts at the object itself, which may be missing.
template <class T>
Ref<T> GetComponentOnAncestor(Place object) {
  return object ? object->GetComponentInParent<T>() : nullptr;
}

template <class T>
T& GetComponentOnAncestorOrThrow(Place object) {
  return detail::OrThrow(GetComponentOnAncestor<T>(object), "{0} not found.");
}

/// Like `GetComponentOnAncestor`, but follows virtual parents.
template <class T>
Ref<T> GetComponentInVisualAncestry(Place object) {
  for (Place current = object; current; current = VisualParent(current)) {
    if (Ref<T> found = current->GetComponent<T>()) return found;
  }
  return nullptr;
}

/// The same along a hierarchy that was collected earlier; entries that have died since are skipped.
template <class T>
Ref<T> GetComponentInVisualAncestry(const std::vector<Ref<Transform>>& hierarchy) {
  for (const Ref<Transform>& transform : hierarchy) {
    if (Ref<T> found = transform ? transform->GetComponent<T>() : nullptr) return found;
  }
  return nullptr;
}

template <class T>
Ref<T> GetComponentByPathOrSilence(Place root, std::string_view path) {
  const Ref<SceneObject> object = root->Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
Ref<T> GetComponentByPath(Place root, std::string_view path) {
  Ref<T> found = GetComponentByPathOrSilence<T>(root, path);
  if (!found) {
    detail::LogCannotFind(root, path);
  }
  return found;
}

template <class T>
T& GetComponentByPathOrThrow(Place root, std::string_view path) {
  return GetComponentOrThrow<T>(FindOrThrow(root, path));
}

}  // namespace SceneObjectUtil
