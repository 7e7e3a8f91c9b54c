#pragma once

#include <memory>
#include <unordered_map>

#include "data/subscriptions/subscription_provider.h"
#include "engine/pooling/template_pool.h"

namespace hfi::core::data::composition::subscription {

/// Beside a `ProviderInstantiator`: chooses the template for each entry.
class PrefabProvider : public Component {
 public:
  /// Empty when there is none.
  virtual Ref<SubscriptionProvider> GetPrefabForData(const DataComposition& data) = 0;
};

/// Beside a `ProviderInstantiator`: takes each entry's instance from a pool.
class PooledPrefabProvider : public Component {
 public:
  using PrefabPool = pooling::TemplatePool<SubscriptionProvider>;

  /// Empty, with an error in the log, when there is no pool for the data.
  Ref<SubscriptionProvider> GetPrefabInstanceForData(const DataComposition& data, SceneObject& parent);
  bool HasHandedOut(const Ref<SubscriptionProvider>& instance) const;
  /// One that came from elsewhere is logged as an error, and left alone.
  void ReleasePrefabInstance(const Ref<SubscriptionProvider>& instance);

 protected:
  /// Null when there is none.
  virtual std::shared_ptr<PrefabPool> getPrefabPoolForData(const DataComposition& data) = 0;

 private:
  Transient<std::unordered_map<Ref<SubscriptionProvider>, std::shared_ptr<PrefabPool>>> instanceToPoolMap;
};

/// One pool for all entries.
class PooledSinglePrefabProvider : public PooledPrefabProvider {
 public:
  Ref<SubscriptionProvider> prefab;
  int maxPoolSize = 0;
  int initialPoolSize = 0;
  /// Where idle instances wait; by default, under this object.
  Ref<SceneObject> defaultInstanceParent;

 private:
  void Awake() override;
  std::shared_ptr<PrefabPool> getPrefabPoolForData(const DataComposition& /*data*/) override { return *pool; }

  Transient<std::shared_ptr<PrefabPool>> pool;
};

}  // namespace hfi::core::data::composition::subscription

using hfi::core::data::composition::subscription::PrefabProvider;
