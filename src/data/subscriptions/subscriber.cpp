/*
 * Ties a component's lifecycle to its provider: Start joins it and then pulls the data, OnDestroy
 * leaves it, and the enabled flag gates the tick.
 */
#include "data/subscriptions/subscriber.h"

namespace hfi::core::data::composition::subscription {

void SubscriberBase::Republish() {
  if (state->provider && state->provider->Data()) {
    setData(state->provider->Data());
  }
}

void SubscriberBase::ManagedUpdate() {
  if (state->subscriberEnabled) {
    update();
  }
}

void SubscriberBase::HandleApplicationQuit() {
  state->quitting = true;
  handleApplicationQuit();
}

void SubscriberBase::setData(std::shared_ptr<DataComposition> composition) {
  if (composition == state->data) return;
  // Stored before the hook runs, so dataChanged already sees the new composition through Data().
  state->data = std::move(composition);
  dataChanged();
}

void SubscriberBase::OnEnable() {
  state->subscriberEnabled = true;
  onEnable();
}

void SubscriberBase::Start() {
  // Later holds back the republish inside Subscribe, so that start() runs before the first
  // setData.
  SubscriptionProvider::Subscribe(*this, state->provider, SubscriptionProvider::Publish::Later);
  start();
  Republish();
}

void SubscriberBase::OnDisable() {
  state->subscriberEnabled = false;
  if (!state->quitting) {
    onDisable();
  }
}

void SubscriberBase::OnDestroy() {
  if (state->quitting) return;
  onDestroy();
  SubscriptionProvider::Unsubscribe(state->provider, *this);
}

}  // namespace hfi::core::data::composition::subscription
