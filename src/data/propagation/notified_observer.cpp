/*
 * Registers an observer with the object it watches, draws it once at the start and takes the
 * registration back on destruction.
 */
#include "data/propagation/notified_observer.h"

namespace boardgames::wicker {

void NotifiedObserverBase::DirtyUpdate() {
  if (updateWhenDisabled || IsActiveAndEnabled()) {
    dirtyUpdate();
  }
}

void NotifiedObserverBase::startObserving(const Ref<Object>& notifier) {
  observed = notifier;
  updateManager = hfi::core::Finder::FindOrThrow<amber::UpdateManager>();
  updateManager->UpdateMeWhenThisIsDirty(*this, *observed);
  start();
  // This first draw is called directly, so updateWhenDisabled does not hold it back.
  dirtyUpdate();
  // Announces the observer itself, for those that observe it in turn.
  updateManager->Add(*this);
}

void NotifiedObserverBase::OnDestroy() {
  if (observed && updateManager) {
    updateManager->DontUpdateMeWhenThisIsDirty(*this, *observed);
  }
}

}  // namespace boardgames::wicker
