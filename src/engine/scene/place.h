#pragma once

#include <cstddef>

#include "runtime/vocabulary.h"

namespace SceneObjectUtil {

/// The parameter type of the scene utilities: a scene object, given as itself, as one of its components, or
/// as a pointer or `Ref` to either. It may be missing, and is not for keeping.
class Place {
 public:
  Place(std::nullptr_t) {}
  Place(const SceneObject& object) : object(&object.sceneObject()) {}
  Place(const ISceneObject& component) : object(&component.sceneObject()) {}
  template <class T>
  Place(T* target) : object(target ? &target->sceneObject() : nullptr) {}
  template <class T>
  Place(const Ref<T>& target) : Place(target.Get()) {}

  SceneObject* Get() const { return object; }
  explicit operator bool() const { return object != nullptr; }

  /// Throws MissingReferenceException when missing.
  SceneObject& operator*() const {
    if (!object) throw MissingReferenceException("The scene object is missing.");
    return *object;
  }
  SceneObject* operator->() const { return &**this; }

 private:
  SceneObject* object = nullptr;
};

}  // namespace SceneObjectUtil
