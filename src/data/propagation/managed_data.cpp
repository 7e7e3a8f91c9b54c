/*
 * Connects models, providers and observers to the update manager. A provider pushes its
 * composition to its observers, which pick their model from it and move their registration to that
 * model through rebind. From then on a model's MarkDirty announces the model, and the manager
 * wakes whoever is registered for it.
 */
#include "data/propagation/managed_data.h"

#include "foundation/lookup/finder.h"

namespace boardgames::wicker::data {

using amber::UpdateManager;
namespace Finder = hfi::core::Finder;

namespace {

struct SharedManager {
  Ref<UpdateManager> updateManager;
};

}  // namespace

ManagedDataComponent::ManagedDataComponent() {
  if (Ref<UpdateManager>& updateManager = Static<SharedManager>().updateManager; !updateManager) {
    updateManager = Finder::FindOrThrow<UpdateManager>();
  }
}

void ManagedDataComponent::MarkDirty() {
  // A model may outlive the manager of the scene in which it was made.
  Ref<UpdateManager>& updateManager = Static<SharedManager>().updateManager;
  // The reference is shared by all models, so one lookup serves them until that manager is gone.
  // With none to be found, the announcement is dropped.
  if (!updateManager) {
    updateManager = Finder::TryFind<UpdateManager>();
  }
  if (updateManager) {
    updateManager->Add(*this);
  }
}

void ManagedDataProvider::SetData(std::shared_ptr<DataComposition> composition) {
  if (composition == *published) return;
  *published = std::move(composition);
  Republish();
}

void ManagedDataProvider::Republish() {
  // Iterates over a copy, because an observer may add or remove observers while it republishes.
  for (const Ref<ManagedDataObserverBase>& observer : std::vector(*observers)) {
    if (observer) {
      observer->Republish();
    }
  }
}

void ManagedDataProvider::AddObserver(ManagedDataObserverBase& observer) {
  // Removing first keeps an observer from being listed twice, and so from being republished twice.
  RemoveObserver(observer);
  observers->emplace_back(observer);
  observer.Republish();
}

void ManagedDataProvider::RemoveObserver(const ManagedDataObserverBase& observer) {
  std::erase_if(*observers, [&](const Ref<ManagedDataObserverBase>& held) { return held == &observer; });
}

void ManagedDataObserverBase::OnEnable() {
  um = Finder::TryFind<UpdateManager>();
  if (!um) return;
  if (!provider) {
    provider = GetComponentInParent<ManagedDataProvider>();
  }
  if (provider) {
    provider->AddObserver(*this);
  }
}

void ManagedDataObserverBase::OnDisable() {
  if (provider) {
    provider->RemoveObserver(*this);
  }
}

void ManagedDataObserverBase::rebind(const Object* oldModel, const Object* newModel) {
  if (!um) return;
  if (oldModel) {
    um->DontUpdateMeWhenThisIsDirty(*this, *oldModel);
  }
  if (newModel) {
    um->UpdateMeWhenThisIsDirty(*this, *newModel);
  }
  // The redraw is only queued here, so the caller can still store the new model before it is
  // drawn.
  um->MarkDirty(*this);
}

}  // namespace boardgames::wicker::data
