/*
 * Brings the children of a scene object into line with a list of data entries. An update first
 * releases the instances whose entries have left, then makes and places those for new entries, and
 * last schedules the completion event. `items` carries the pairing of entry and instance from one
 * update to the next.
 */
#include "content/prefabs/provider_instantiator.h"

#include <unordered_set>

#include "content/prefabs/prefab_providers.h"
#include "engine/scene/instantiation.h"

namespace hfi::core::data::composition::subscription {

void ProviderInstantiator::Awake() {
  prefabProvider = GetComponent<PrefabProvider>();
  pooledPrefabProvider = GetComponent<PooledPrefabProvider>();
}

void ProviderInstantiator::dirtyUpdate() {
  const std::vector<std::shared_ptr<DataComposition>> entries = Model()->ToArray();

  // Shared pointers hash and compare by address, so an entry replaced by another with equal
  // content counts as one that left and one that is new.
  const std::unordered_set staying(entries.begin(), entries.end());
  std::erase_if(*items, [&](const auto& item) {
    if (staying.contains(item.first)) return false;
    release(item.second);
    return true;
  });

  for (int index = 0; index < std::ssize(entries); ++index) {
    if (items->contains(entries[index])) continue;
    const Ref<SubscriptionProvider> instance = instantiateFor(*entries[index]);
    items->emplace(entries[index], instance);
    if (instance) {
      instance->SetData(entries[index]);
      place(instance->sceneObject(), index);
    } else {
      Log::Error("Could not find prefab to instantiate.", this);
    }
  }
  StartRoutine(announceCompletion());
}

Ref<SubscriptionProvider> ProviderInstantiator::instantiateFor(const DataComposition& data) {
  if (pooledPrefabProvider) {
    // An empty answer from the pool falls through to the templates below, which is why `release`
    // has to ask where an instance came from.
    if (auto pooled = pooledPrefabProvider->GetPrefabInstanceForData(data, sceneObject())) return pooled;
  }

  const Ref<SubscriptionProvider> prefab =
      prefabProvider ? prefabProvider->GetPrefabForData(data) : BasicPrefab;
  if (!prefab) return nullptr;
  auto& instance = util::instantiation::InstantiateUtil::Instantiate(*prefab, sceneObject(), zeroOutItem);
  instance.sceneObject().SetActive(true);
  return instance;
}

void ProviderInstantiator::place(SceneObject& instance, int listIndex) const {
  // The instance is already a child and is included in the count. With two fixed children and one
  // instance the count is 3: an offset of 2 fits, and list index 0 becomes sibling index 2, while
  // an offset of 3 does not fit and is treated as 0. A negative offset is treated as 0 too, but
  // without the warning.
  const bool offsetFits = siblingIndexOffset >= 0 && siblingIndexOffset < instance.Parent()->ChildCount();
  if (!offsetFits && siblingIndexOffset > 0) {
    Log::Warning("Looks like you have set siblingIndexOffset to be too large.", this);
  }
  instance.SetSiblingIndex(listIndex + (offsetFits ? siblingIndexOffset : 0));
}

void ProviderInstantiator::release(const Ref<SubscriptionProvider>& instance) {
  if (!instance) return;
  // It may stay a child, until the frame ends or for as long as it is idle, and must not take up a place.
  instance->sceneObject().SetAsLastSibling();
  if (pooledPrefabProvider && pooledPrefabProvider->HasHandedOut(instance)) {
    pooledPrefabProvider->ReleasePrefabInstance(instance);
  } else {
    Destroy(instance->sceneObject());
  }
}

Routine ProviderInstantiator::announceCompletion() {
  co_yield WaitForEndOfFrame();
  onInstantiateComplete.Invoke();
}

}  // namespace hfi::core::data::composition::subscription
