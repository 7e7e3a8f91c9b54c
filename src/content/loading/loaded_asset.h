#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "runtime/vocabulary.h"

namespace hfi::core::loading {

/// What is loaded as a template: its top object, or a component or interface found there.
template <class T>
concept SceneAsset = std::same_as<T, SceneObject> || std::derived_from<T, ISceneObject>;

/// What a load of a T gives. It is empty when there was nothing to load.
template <class T>
using AssetHandle = std::conditional_t<SceneAsset<T>, Ref<T>, std::shared_ptr<T>>;

/// The type that a load asks for, in the form that passes through virtual functions.
class AssetType {
 public:
  template <class T>
  static AssetType Of() {
    if constexpr (SceneAsset<T>) {
      return {TypeOf<T>(), &findOn<T>};
    } else {
      return {TypeOf<T>(), nullptr};
    }
  }

  const TypeInfo& Info() const { return *info; }
  bool IsSceneAsset() const { return find != nullptr; }
  /// The object itself, or its component of this type.
  Ref<Object> FindOn(const Ref<SceneObject>& object) const {
    return find && object ? find(*object) : nullptr;
  }

 private:
  using Find = Ref<Object> (*)(SceneObject&);

  AssetType(const TypeInfo& info, Find find) : info(&info), find(find) {}

  template <class T>
  static Ref<Object> findOn(SceneObject& object) {
    if constexpr (std::same_as<T, SceneObject>) {
      return object;
    } else {
      return object.GetComponent<T>().template As<Object>();
    }
  }

  const TypeInfo* info;
  Find find;
};

/// An asset of any type, or nothing. One that lies in a scene or template is nothing once it is destroyed.
class LoadedAsset {
 public:
  LoadedAsset() = default;
  explicit LoadedAsset(Ref<Object> object) : object(std::move(object)) {}
  /// `data` points at exactly that type.
  LoadedAsset(std::shared_ptr<void> data, const TypeInfo& type) : data(std::move(data)), dataType(&type) {}
  template <class T>
  explicit LoadedAsset(std::shared_ptr<T> data) : LoadedAsset(std::move(data), TypeOf<T>()) {}

  explicit operator bool() const { return object || data; }

  /// Empty when it is no T.
  template <class T>
  AssetHandle<T> As() const {
    if constexpr (SceneAsset<T>) {
      return object.As<T>();
    } else {
      return dataType == &TypeOf<T>() ? std::static_pointer_cast<T>(data) : nullptr;
    }
  }

 private:
  Ref<Object> object;
  std::shared_ptr<void> data;
  const TypeInfo* dataType = nullptr;
};

}  // namespace hfi::core::loading
