#pragma once

#include "runtime/vocabulary.h"

namespace companions {

namespace detail {

template <class T>
Ref<T> ObjectOrComponent(SceneObject& object) {
  if constexpr (std::same_as<T, SceneObject>) {
    return object;
  } else {
    return object.GetComponent<T>();
  }
}

}  // namespace detail

/// Fills its object with copies of one template, as the rows of a list.
class ChildTemplateInstantiator : public Component {
 public:
  /// The new child, or its component.
  template <class T = SceneObject>
  Ref<T> Instantiate() {
    return detail::ObjectOrComponent<T>(runtime::Instantiate(*childTemplate, sceneObject()));
  }

  /// They are gone when this returns.
  void RemoveChildren() {
    for (const Ref<SceneObject>& child : sceneObject().Children()) {
      DestroyImmediate(child);
    }
  }

  Ref<SceneObject> childTemplate;
};

/// A template, the place for its copy, and the newest copy.
struct RuntimeTemplateData {
  template <class T = SceneObject>
  Ref<T> CreateInstance() {
    instance = Instantiate(*template_, container);
    return detail::ObjectOrComponent<T>(*instance);
  }

  void DestroyInstance() const { Destroy(instance); }

  Ref<SceneObject> template_;
  Ref<SceneObject> container;
  Ref<SceneObject> instance;
};

}  // namespace companions
