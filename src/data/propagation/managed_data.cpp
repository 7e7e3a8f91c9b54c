#include "data/propagation/managed_data.h"

#include "foundation/lookup/finder.h"

namespace boardgames::wicker::data {

using amber::UpdateManager;
namespace Finder = hfi::core::Finder;

namespace {

struct SharedManager {
  Ref<UpdateManager> manager;
};

}  // namespace

ManagedDataComponent::ManagedDataComponent() {
  if (Ref<UpdateManager>& manager = Static<SharedManager>().manager; !manager) {
    manager = Finder::FindOrThrow<UpdateManager>();
  }
}

void ManagedDataComponent::MarkDirty() {
  // A model may outlive the manager of the scene in which it was made.
  Ref<UpdateManager>& manager = Static<SharedManager>().manager;
  if (!manager) {
    manager = Finder::TryFind<UpdateManager>();
  }
  if (manager) {
    manager->Add(*this);
  }
}

void ManagedDataProvider::SetData(std::shared_ptr<DataComposition> composition) {
  if (composition == *published) return;
  *published = std::move(composition);
  Republish();
}

void ManagedDataProvider::Republish() {
  for (const Ref<ManagedDataObserverBase>& observer : std::vector(*observers)) {
    if (observer) {
      observer->Republish();
    }
  }
}

void ManagedDataProvider::AddObserver(ManagedDataObserverBase& observer) {
  RemoveObserver(observer);
  observers->emplace_back(observer);
  observer.Republish();
}

void ManagedDataProvider::RemoveObserver(const ManagedDataObserverBase& observer) {
  std::erase_if(*observers, [&](const Ref<ManagedDataObserverBase>& held) { return held == &observer; });
}

void ManagedDataObserverBase::OnEnable() {
  updateManager = Finder::TryFind<UpdateManager>();
  if (!updateManager) return;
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
  if (!updateManager) return;
  if (oldModel) {
    updateManager->DontUpdateMeWhenThisIsDirty(*this, *oldModel);
  }
  if (newModel) {
    updateManager->UpdateMeWhenThisIsDirty(*this, *newModel);
  }
  updateManager->MarkDirty(*this);
}

}  // namespace boardgames::wicker::data
