#pragma once

#include <memory>
#include <vector>

#include "data/composition/data_composition.h"
#include "data/subscriptions/view.h"
#include "runtime/vocabulary.h"

namespace hfi::core::data::composition::subscription {

/// What a `SubscriptionProvider` needs of the components that it serves.
class ISubscriber : public virtual ISceneObject {
 public:
  virtual const std::shared_ptr<DataComposition>& Data() const = 0;
  /// Takes the provider's current data.
  virtual void Republish() = 0;
  /// Called once a frame, after all updates.
  virtual void ManagedUpdate() = 0;
};

/// Publishes one composition to the subscribers on its object and beneath it, and ticks them after each
/// frame's updates. A clone starts without data.
class SubscriptionProvider final : public Component, public IView<DataComposition> {
 public:
  enum class Publish { Now, Later };

  const std::shared_ptr<DataComposition>& Data() const { return *published; }
  /// Null is logged as an error, and the subscribers keep what they have.
  void SetData(std::shared_ptr<DataComposition> composition);

  const std::shared_ptr<DataComposition>& Model() const override { return Data(); }
  void SetModel(std::shared_ptr<DataComposition> model) override { SetData(std::move(model)); }

  /// Joins the nearest provider, and throws when there is none. `provider` is set before any republishing.
  static void Subscribe(ISubscriber& subscriber, Ref<SubscriptionProvider>& provider,
                        Publish publish = Publish::Now);
  static void Unsubscribe(const Ref<SubscriptionProvider>& provider, const ISubscriber& subscriber);
  static Ref<SubscriptionProvider> TryGetProvider(const ISubscriber& subscriber);

 private:
  void LateUpdate() override;

  /// One that leaves is only emptied here, since that may happen in the middle of a tick.
  Transient<std::vector<Ref<ISubscriber>>> subscribers;
  Transient<std::shared_ptr<DataComposition>> published;
};

}  // namespace hfi::core::data::composition::subscription

using hfi::core::data::composition::subscription::SubscriptionProvider;
