#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/component_lookups.h"

namespace hfi::core::util::instantiation::InstantiateUtil {

/// A copy of a scene object, or of a component's object, under `parent`. `zeroTransform` resets its pose.
template <std::derived_from<Object> T>
T& Instantiate(const T& prototype, SceneObjectUtil::Place parent, bool zeroTransform) {
  T& copy = runtime::Instantiate(prototype, parent.Get());
  if (zeroTransform) {
    SceneObjectUtil::ToIdentityTransform(copy);
  }
  return copy;
}

/// The same for a component that is known by an interface; empty when the prototype is no component.
template <std::derived_from<ISceneObject> T>
Ref<T> InstantiateInterface(const T& prototype, SceneObjectUtil::Place parent, bool zeroTransform) {
  const auto* component = dynamic_cast<const Component*>(&prototype);
  if (!component) return nullptr;
  return dynamic_cast<T*>(&InstantiateUtil::Instantiate(*component, parent, zeroTransform));
}

}  // namespace hfi::core::util::instantiation::InstantiateUtil

namespace SceneObjectUtil {

/// A copy at the top of the scene, where the prototype lies; empty for a missing prototype.
template <class T>
Ref<T> Instantiate(const Ref<T>& prototype) {
  return prototype ? &runtime::Instantiate(*prototype) : nullptr;
}

/// A copy under `parent`, placed as by `ParentToAndZero`; empty for a missing prototype.
template <class T>
Ref<T> InstantiateAndZero(const Ref<T>& prototype, Place parent, bool autoMatchRectSizeDeltas) {
  if (!prototype) return nullptr;
  T& copy = runtime::Instantiate(*prototype, parent.Get());
  ParentToAndZero(copy, copy.sceneObject().Parent(), autoMatchRectSizeDeltas);
  return copy;
}

template <class T>
Ref<T> Instantiate(const Ref<T>& prototype, Place parent) {
  return InstantiateAndZero(prototype, parent, true);
}

/// A copy of a subscription provider's template that shows `data`.
template <class Provider, class Data>
Provider& InstantiateWithDataComposition(const Ref<Provider>& prototype, Place parent, Data data,
                                         bool autoMatchRectSizeDeltas) {
  if (!prototype) throw ArgumentNullException("template");
  if (!parent) throw ArgumentNullException("parent");
  if (!data) throw ArgumentNullException("data");
  Provider& provider = *InstantiateAndZero(prototype, parent, autoMatchRectSizeDeltas);
  provider.SetData(std::move(data));
  return provider;
}

/// A copy of the template that is registered under a resource path.
Ref<SceneObject> InstantiateResource(std::string_view path);
SceneObject& InstantiateResourceOrThrow(std::string_view path);

namespace detail {
SceneObject& InstantiateResourceAt(std::string_view path, Vector3 position, const Quaternion& rotation);
/// To be called while the failed lookup's exception is being handled.
[[noreturn]] void ThrowResourceLacks(std::string_view path, const TypeInfo& type);
}  // namespace detail

/// Throws when there is no such resource, or when its copy, which then stays in the scene, has no T.
template <class T>
T& InstantiateResourceAs(std::string_view path, Vector3 position = {}, const Quaternion& rotation = {}) {
  const SceneObject& copy = detail::InstantiateResourceAt(path, position, rotation);
  try {
    return GetComponentOrThrow<T>(copy.transform());
  } catch (const runtime::Exception&) {
    detail::ThrowResourceLacks(path, TypeOf<T>());
  }
}

}  // namespace SceneObjectUtil
