#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component_lookups.h"

/// The lookups for callers that think in interfaces. They search as the component lookups do, in component
/// and hierarchy order, and word their failures for an interface.
namespace SceneObjectUtil {

template <class T>
Ref<T> GetComponentInterface(Place object) {
  return object->GetComponent<T>();
}

template <class T>
Ref<T> GetComponentInterfaceOrSilence(Place object) {
  return object->GetComponent<T>();
}

template <class T>
T& GetComponentInterfaceOrThrow(Place object) {
  return detail::OrThrow(object->GetComponent<T>(),
                         "Transform does not contain component implementing interface {0}");
}

/// Appends to `results`, so that a caller can use one list again and again.
template <class T>
void GetComponentInterfaces(Place object, std::vector<Ref<T>>& results) {
  for (int index = 0; index < object->ComponentCount(); ++index) {
    if (T* match = dynamic_cast<T*>(&object->ComponentAt(index))) {
      results.push_back(match);
    }
  }
}

template <class T>
std::vector<Ref<T>> GetComponentInterfaces(Place object) {
  return object->GetComponents<T>();
}

/// Inactive descendants are not searched.
template <class T>
Ref<T> GetComponentInterfaceInChildren(Place root, bool includeSelf = true) {
  if (includeSelf) return root->GetComponentInChildren<T>();
  for (int index = 0; index < root->ChildCount(); ++index) {
    const SceneObject& child = root->Child(index);
    if (Ref<T> found = child.ActiveSelf() ? child.GetComponentInChildren<T>() : nullptr) return found;
  }
  return nullptr;
}

template <class T>
void GetComponentInterfacesInChildren(Place root, bool includeSelf, bool includeInactive,
                                      std::vector<Ref<T>>& results) {
  if (includeSelf) {
    GetComponentInterfaces(root, results);
  }
  for (int index = 0; index < root->ChildCount(); ++index) {
    if (const SceneObject& child = root->Child(index); includeInactive || child.ActiveSelf()) {
      GetComponentInterfacesInChildren(child, true, includeInactive, results);
    }
  }
}

template <class T>
std::vector<Ref<T>> GetComponentInterfacesInChildren(Place root) {
  return root->GetComponentsInChildren<T>();
}

template <class T>
std::vector<Ref<T>> GetComponentInterfacesInScene() {
  return runtime::FindComponentsOfType<T>();
}

template <class T>
Ref<T> GetComponentInterfaceOnAncestor(Place object) {
  return GetComponentOnAncestor<T>(object);
}

/// Despite its name, this too starts at the object itself.
template <class T>
Ref<T> GetComponentInterfaceOnParent(Place object) {
  return GetComponentOnAncestor<T>(object);
}

template <class T>
T& GetComponentInterfaceOnAncestorOrThrow(Place object) {
  return GetComponentOnAncestorOrThrow<T>(object);
}

template <class T>
Ref<T> GetInterfaceInVisualAncestry(const std::vector<Ref<Transform>>& hierarchy) {
  return GetComponentInVisualAncestry<T>(hierarchy);
}

template <class T>
Ref<T> GetComponentInterfaceByPathOrSilence(Place root, std::string_view path) {
  return GetComponentByPathOrSilence<T>(root, path);
}

template <class T>
T& GetComponentInterfaceByPathOrThrow(Place root, std::string_view path) {
  return GetComponentInterfaceOrThrow<T>(FindOrThrow(root, path));
}

/// Logs what the throwing form would have said.
template <class T>
Ref<T> GetComponentInterfaceByPath(Place root, std::string_view path) {
  try {
    return &GetComponentInterfaceByPathOrThrow<T>(root, path);
  } catch (const runtime::Exception& failure) {
    Log::Error(failure.what(), root.Get());
    return nullptr;
  }
}

}  // namespace SceneObjectUtil
