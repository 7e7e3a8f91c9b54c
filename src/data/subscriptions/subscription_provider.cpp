/*
 * Hands one composition to a list of subscribers and ticks them once a frame. Subscribe appends to
 * the list of the provider found from the subscriber's object, and SetData calls Republish on the
 * entries, which fetch the composition back through Data. Unsubscribe only empties an entry; the
 * next LateUpdate drops it.
 */
#include "data/subscriptions/subscription_provider.h"

#include "runtime/core/format.h"

namespace hfi::core::data::composition::subscription {

void SubscriptionProvider::SetData(std::shared_ptr<DataComposition> composition) {
  if (composition == *published) return;
  *published = std::move(composition);
  // The null is already stored here, so setting the earlier composition again counts as new and
  // republishes it.
  if (!*published) {
    Log::Error("SubscriptionProvider.Data set to null!", this);
    return;
  }
  // Walks a copy, because a Republish that leads to another Subscribe may grow the vector and
  // invalidate the iterators.
  for (const Ref<ISubscriber>& subscriber : std::vector(*subscribers)) {
    if (subscriber) {
      runtime::RunLogged([&] { subscriber->Republish(); });
    }
  }
}

void SubscriptionProvider::Subscribe(ISubscriber& subscriber, Ref<SubscriptionProvider>& provider,
                                     Publish publish) {
  provider = TryGetProvider(subscriber);
  if (!provider) {
    throw InvalidOperationException(runtime::Format("Subscriber of type {0} on {1} found no provider.",
                                                    TypeOf(subscriber).ShortName(),
                                                    subscriber.sceneObject().Name()));
  }
  provider->subscribers->emplace_back(subscriber);
  if (publish == Publish::Now && provider->Data()) {
    subscriber.Republish();
  }
}

void SubscriptionProvider::Unsubscribe(const Ref<SubscriptionProvider>& provider,
                                       const ISubscriber& subscriber) {
  // Empty when Subscribe found no provider or never ran.
  if (!provider) return;
  auto& subscribers = *provider->subscribers;
  if (const auto found = std::ranges::find(subscribers, &subscriber, &Ref<ISubscriber>::Get);
      found != subscribers.end()) {
    *found = nullptr;
  }
}

Ref<SubscriptionProvider> SubscriptionProvider::TryGetProvider(const ISubscriber& subscriber) {
  return subscriber.sceneObject().GetComponentInParent<SubscriptionProvider>();
}

void SubscriptionProvider::LateUpdate() {
  // Compacts before the loop, not within it, where erasing would shift later entries and make the
  // index skip one.
  std::erase_if(*subscribers, [](const Ref<ISubscriber>& subscriber) { return !subscriber; });
  // Each on its own, so that one that fails in every frame does not keep those after it from drawing.
  for (std::size_t index = 0; index < subscribers->size(); ++index) {
    // Indexing copes with growth during a tick: with 3 entries, one that joins while index is 1
    // lands at 3 and is ticked in this same pass.
    if (ISubscriber* subscriber = (*subscribers)[index].Get()) {
      try {
        subscriber->ManagedUpdate();
      } catch (...) {
        Log::Exception(std::current_exception(), dynamic_cast<const Object*>(subscriber));
      }
    }
  }
}

}  // namespace hfi::core::data::composition::subscription
