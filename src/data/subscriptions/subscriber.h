#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "data/subscriptions/subscription_provider.h"
#include "foundation/application_quit_handler.h"

namespace hfi::core::data::composition::subscription {

/// Takes the composition of the provider that is nearest when it starts, and stays with that provider.
/// Subclasses use the lower-case hooks in place of the component's own; `Awake` is theirs.
class SubscriberBase : public Component, public ISubscriber, public client::IApplicationQuitHandler {
 public:
  const std::shared_ptr<DataComposition>& Data() const override { return state->data; }
  void Republish() override;
  void ManagedUpdate() override;
  void HandleApplicationQuit() override;

 protected:
  virtual void onEnable() {}
  /// Runs before the first data arrives.
  virtual void start() {}
  /// Once a frame while enabled, after all updates.
  virtual void update() {}
  /// Neither this nor `onDestroy` runs while the app quits.
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void handleApplicationQuit() {}

  virtual void setData(std::shared_ptr<DataComposition> composition);
  virtual void dataChanged() {}

 private:
  struct State {
    Ref<SubscriptionProvider> provider;
    std::shared_ptr<DataComposition> data;
    bool subscriberEnabled = false;
    bool quitting = false;
  };

  void OnEnable() final;
  void Start() final;
  void OnDisable() final;
  void OnDestroy() final;

  Transient<State> state;
};

/// A subscriber whose model is the composition's T. A composition without one leaves the model as it was.
template <class T>
class Subscriber : public SubscriberBase {
 public:
  /// Null until a composition with a T has arrived.
  const std::shared_ptr<T>& Model() const { return *model; }
  /// Only stores it: no hook runs.
  void SetModel(std::shared_ptr<T> value) { *model = std::move(value); }

 protected:
  void setData(std::shared_ptr<DataComposition> composition) override {
    if (composition == Data()) return;
    SubscriberBase::setData(composition);
    if (auto component = composition->TryGetOne<T>()) {
      setModel(std::move(component));
    }
  }

  virtual void setModel(std::shared_ptr<T> value) {
    if (!value) throw ArgumentNullException("model");
    if (value == *model) return;
    *model = std::move(value);
    modelChanged();
  }

  virtual void modelChanged() {}

 private:
  Transient<std::shared_ptr<T>> model;
};

/// Draws its model when a composition brings one, and again after each frame in which its version moved:
///
///     class NameLabel : public VersionedSubscriber<NameLookup> {
///       void dirtyUpdate() override { label->SetText(Model()->Name()); }
///     };
template <class T>
class VersionedSubscriber : public Subscriber<T> {
 protected:
  virtual void dirtyUpdate() = 0;
  virtual std::uint64_t version() const { return this->Model()->Version(); }

  void onDisable() override { *cached = 0; }

  void update() override {
    if (this->Model() && version() != *cached) {
      draw();
    }
  }

  void setModel(std::shared_ptr<T> value) override {
    Subscriber<T>::setModel(std::move(value));
    draw();
  }

 private:
  void draw() {
    *cached = version();
    dirtyUpdate();
  }

  Transient<std::uint64_t> cached;
};

}  // namespace hfi::core::data::composition::subscription

using hfi::core::data::composition::subscription::Subscriber,
    hfi::core::data::composition::subscription::SubscriberBase,
    hfi::core::data::composition::subscription::VersionedSubscriber;
