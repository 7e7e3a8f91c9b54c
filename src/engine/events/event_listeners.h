#pragma once

#include <memory>

#include "engine/events/event_handlers.h"

namespace hfi::core::events {

/// The handlers of every producer. A producer's entry goes with its last handler, or when a removal or a
/// sweep finds the producer dead.
class EventListeners {
 public:
  using Producer = runtime::Ref<runtime::Object>;

  void AddListener(const Producer& producer, WeakDelegate handler);
  void RemoveListener(const Producer& producer, const WeakDelegate& handler);
  void RemoveListenersOf(const Producer& producer, const runtime::Object& receiver);
  void RemoveAllListeners(const Producer& producer);

  /// To the handlers of the event's present source.
  void DispatchEvent(HFIEvent& event) const;
  void Cleanup();

  int ProducerCount() const { return static_cast<int>(handlers.size()); }

 private:
  std::shared_ptr<EventHandlers> find(const Producer& producer) const;

  // Shared, because a handler may drop the very entry whose dispatch is running.
  runtime::OrderedMap<runtime::ObjectId, std::shared_ptr<EventHandlers>> handlers;
};

}  // namespace hfi::core::events
