/*
 * Lends out pooled instances and remembers which pool each came from, so that a release finds the
 * way back without the data that chose the pool. A request adds a record and a release takes it
 * out again. The variant with a single pool builds it in `Awake`, which has to run before the
 * first request.
 */
#include "content/prefabs/prefab_providers.h"

namespace hfi::core::data::composition::subscription {

Ref<SubscriptionProvider> PooledPrefabProvider::GetPrefabInstanceForData(const DataComposition& data,
                                                                         SceneObject& parent) {
  const std::shared_ptr<PrefabPool> pool = getPrefabPoolForData(data);
  if (!pool) {
    Log::Error("Failed to get a valid prefab instance for data:\n" + data.ToString(), this);
    return nullptr;
  }
  const Ref<SubscriptionProvider> instance = pool->Request(parent);
  instanceToPoolMap->insert_or_assign(instance, pool);
  return instance;
}

bool PooledPrefabProvider::HasHandedOut(const Ref<SubscriptionProvider>& instance) const {
  return instanceToPoolMap->contains(instance);
}

void PooledPrefabProvider::ReleasePrefabInstance(const Ref<SubscriptionProvider>& instance) {
  if (!instance) throw ArgumentNullException("instance");

  // Finds and removes the record in one step, so a second release in a row finds nothing and ends
  // in the error branch instead of reaching the pool again.
  if (const auto record = instanceToPoolMap->extract(instance)) {
    record.mapped()->Release(instance);
  } else {
    Log::Error("Tried to release a prefab instance " + instance->sceneObject().Name() +
                   ", which was not requested from this provider.",
               this);
  }
}

void PooledSinglePrefabProvider::Awake() {
  SceneObject& parent = defaultInstanceParent ? *defaultInstanceParent : sceneObject();
  *pool = std::make_shared<PrefabPool>(prefab, parent, maxPoolSize, initialPoolSize);
}

}  // namespace hfi::core::data::composition::subscription
