#pragma once

#include "data/propagation/update_manager.h"
#include "foundation/lookup/finder.h"

namespace boardgames::wicker {

/// The part of `NotifiedObserver` that does not depend on the notifier's type.
class NotifiedObserverBase : public amber::DirtyBehaviour {
 public:
  void DirtyUpdate() override;

  bool updateWhenDisabled = true;

 protected:
  /// Runs once the notifier is known, before the first `dirtyUpdate`.
  virtual void start() = 0;
  virtual void dirtyUpdate() = 0;

  void startObserving(const Ref<Object>& notifier);
  void OnDestroy() override;

  Ref<amber::UpdateManager> updateManager;

 private:
  Ref<Object> observed;
};

/// Updates at its start, and then whenever the scene's one T announces itself with `UpdateManager::Add`.
template <class T>
class NotifiedObserver : public NotifiedObserverBase {
 public:
  /// Empty before the start.
  const Ref<T>& Notifier() const { return notifier; }

 protected:
  void Start() override {
    notifier = hfi::core::Finder::FindOrThrow<T>();
    startObserving(notifier.template As<Object>());
  }

 private:
  Ref<T> notifier;
};

}  // namespace boardgames::wicker
