#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/pooling/template_pool.h"

namespace hfi::core::pooling {

/// One pool per template. A template without a pool is instantiated on request and destroyed on release.
template <std::derived_from<Component> T>
class TemplatePoolGroup {
 public:
  using SharedPool = std::shared_ptr<TemplatePool<T>>;

  TemplatePoolGroup() = default;
  explicit TemplatePoolGroup(const std::vector<SharedPool>& pools) {
    for (const SharedPool& pool : pools) {
      AddPool(pool);
    }
  }

  bool HasPool(const Ref<T>& prototype) const { return poolLookup.contains(prototype); }
  /// A template keeps its first pool.
  void AddPool(const SharedPool& pool) { poolLookup.try_emplace(pool->Template(), pool); }

  /// A missing template is logged and gives nothing.
  Ref<T> Request(const Ref<T>& prototype, SceneObjectUtil::Place parent) {
    if (!prototype) {
      Log::Error("A null template was requested from the pool group. This is unsupported.");
      return nullptr;
    }
    if (HasPool(prototype)) return poolLookup.at(prototype)->Request(parent);
    return util::instantiation::InstantiateUtil::Instantiate(*prototype, parent, ZeroOutNewIntance);
  }

  void Release(const Ref<T>& prototype, const Ref<T>& instance) {
    if (!prototype) {
      Log::Error("A null template was to be released to the pool group. This is unsupported.");
    } else if (HasPool(prototype)) {
      poolLookup.at(prototype)->Release(instance);
    } else if (instance) {
      Destroy(instance->sceneObject());
    }
  }

  void EmptyPool(const Ref<T>& prototype) {
    if (HasPool(prototype)) {
      poolLookup.at(prototype)->EmptyPool();
    }
  }

  void EmptyAllPools() {
    for (const auto& [prototype, pool] : poolLookup) {
      pool->EmptyPool();
    }
  }

  /// A line per pool.
  std::string GetStatistics() const {
    std::string text;
    for (const auto& [prototype, pool] : poolLookup) {
      text += pool->GetStatistics() + "\n";
    }
    return text;
  }

  /// Whether the instance of a template without a pool gets the identity pose.
  bool ZeroOutNewIntance = true;

 private:
  OrderedMap<Ref<T>, SharedPool> poolLookup;
};

}  // namespace hfi::core::pooling
