#pragma once

#include <memory>
#include <unordered_map>

#include "data/subscriptions/subscription_provider.h"
#include "data/subscriptions/versioned_view.h"
#include "data/versioned/versioned_list.h"

namespace hfi::core::data::composition::subscription {

class PooledPrefabProvider;
class PrefabProvider;

using VersionedViewOfDataCompositions =
    VersionedView<ReadOnlyVersionedList<std::shared_ptr<DataComposition>>>;

/// Keeps one child for each composition of a list, and publishes the composition in it. The children come
/// from a `PooledPrefabProvider` on the same object, else from a `PrefabProvider` there, else from
/// `BasicPrefab`. The list holds no composition twice; entries that stay in it are not reordered.
class ProviderInstantiator : public VersionedViewOfDataCompositions {
 public:
  Ref<SubscriptionProvider> BasicPrefab;
  /// Resets the pose of a new instance.
  bool zeroOutItem = true;
  /// How many other children stay in front of the instances.
  int siblingIndexOffset = 0;
  /// Raised at the end of each frame in which the list was followed.
  Event<> onInstantiateComplete;

 protected:
  void Awake() override;
  void dirtyUpdate() override;

 private:
  Ref<SubscriptionProvider> instantiateFor(const DataComposition& data);
  void place(SceneObject& instance, int listIndex) const;
  void release(const Ref<SubscriptionProvider>& instance);
  Routine announceCompletion();

  Ref<PrefabProvider> prefabProvider;
  Ref<PooledPrefabProvider> pooledPrefabProvider;
  /// An entry for which nothing could be made has an empty instance, so that it is not tried again.
  Transient<std::unordered_map<std::shared_ptr<DataComposition>, Ref<SubscriptionProvider>>> items;
};

}  // namespace hfi::core::data::composition::subscription

using hfi::core::data::composition::subscription::ProviderInstantiator;
