#pragma once

#include <algorithm>
#include <functional>
#include <string>

#include "engine/pooling/pool.h"
#include "engine/scene/instantiation.h"

namespace hfi::core::pooling {

/// A pool of instances of one template, which is named by one of its components. Idle instances wait
/// inactive under the pool's parent.
template <std::derived_from<Component> T>
class TemplatePool {
 public:
  using Initializer = std::function<void(T&)>;

  /// A negative `max` means no limit on idle instances. `preloaded` of them are made at once.
  TemplatePool(Ref<T> prototype, SceneObjectUtil::Place parent, int max, int preloaded)
      : TemplatePool(nullptr, std::move(prototype), parent, max, preloaded) {}

  /// `initialize` is applied once to every new instance.
  TemplatePool(Initializer initialize, Ref<T> prototype, SceneObjectUtil::Place parent, int max,
               int preloaded)
      : prototype(std::move(prototype)),
        parent(parent.Get()),
        initialize(std::move(initialize)),
        pool([this] { return get(); }, [this](const Ref<T>& instance) { release(instance); },
             max < 0 ? std::nullopt : std::optional<std::uint32_t>(max), destroy, std::max(preloaded, 0)) {}

  TemplatePool(const TemplatePool&) = delete;

  const Ref<T>& Template() const { return prototype; }

  /// An active instance under `newParent`, or under the pool's parent when that is missing.
  T& Request(SceneObjectUtil::Place newParent) {
    T& instance = takeLive();
    SceneObject* const wanted = newParent ? newParent.Get() : parent.Get();
    if (instance.sceneObject().Parent() != wanted) {
      instance.sceneObject().SetParent(wanted, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
    }
    instance.sceneObject().SetActive(true);
    return instance;
  }

  /// Parks the instance, or destroys it when the pool is full.
  void Release(const Ref<T>& instance) { pool.Release(instance); }
  /// Destroys the idle instances.
  void EmptyPool() { pool.Empty(destroy); }

  std::string GetStatistics() const { return prototype->sceneObject().Name() + " " + pool.GetStatistics(); }

 private:
  Ref<T> get() {
    T& instance = util::instantiation::InstantiateUtil::Instantiate(*prototype, parent, zeroOutNewInstance);
    if (initialize) {
      initialize(instance);
    }
    instance.sceneObject().SetActive(false);
    return instance;
  }

  // An instance whose destruction is pending would vanish under its next user at the end of the frame.
  T& takeLive() {
    while (true) {
      const bool isFresh = pool.IdleCount() == 0;
      const Ref<T> instance = pool.Get();
      if (isFresh || (instance && !instance->IsDoomed())) return *instance;
    }
  }

  void release(const Ref<T>& instance) {
    if (!instance) return;
    instance->sceneObject().SetActive(false);
    instance->sceneObject().SetParent(parent, Keep::WorldPose);
    Transform& transform = instance->transform();
    transform.SetLocalPosition(Vector3(0));
    transform.SetLocalScale(Vector3(1));
    transform.SetRotation(Quaternion());
  }

  static void destroy(const Ref<T>& instance) {
    if (instance) {
      Destroy(instance->sceneObject());
    }
  }

  // New instances always get the identity pose, and a request never keeps an instance's place in the world.
  static constexpr bool zeroOutNewInstance = true;
  static constexpr bool worldPositionStays = false;

  Ref<T> prototype;
  Ref<SceneObject> parent;
  Initializer initialize;
  // Last, because preloading uses the members above.
  Pool<Ref<T>> pool;
};

}  // namespace hfi::core::pooling
