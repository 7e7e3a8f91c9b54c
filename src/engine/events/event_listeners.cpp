/*
 * Maps each producer's id to its handlers, so that an entry can still be found and dropped after
 * the producer has died.
 */
#include "engine/events/event_listeners.h"

namespace hfi::core::events {

void EventListeners::AddListener(const Producer& producer, WeakDelegate handler) {
  auto& entry = handlers[producer.Id()];
  if (!entry) {
    entry = std::make_shared<EventHandlers>();
  }
  entry->AddHandler(std::move(handler));
}

void EventListeners::RemoveListener(const Producer& producer, const WeakDelegate& handler) {
  const auto entry = find(producer);
  // The removal runs first in any case; a dead producer then loses its whole entry, even if other
  // handlers remain.
  if (entry && (entry->RemoveHandler(handler) == 0 || !producer)) {
    handlers.erase(producer.Id());
  }
}

void EventListeners::RemoveListenersOf(const Producer& producer, const runtime::Object& receiver) {
  const auto entry = find(producer);
  if (entry && (entry->RemoveHandlersOf(receiver) == 0 || !producer)) {
    handlers.erase(producer.Id());
  }
}

void EventListeners::RemoveAllListeners(const Producer& producer) {
  if (const auto entry = find(producer)) {
    // Erasing alone would not stop a running dispatch, which holds the entry itself; clearing
    // flags its handlers as removed.
    entry->Clear();
    handlers.erase(producer.Id());
  }
}

void EventListeners::DispatchEvent(HFIEvent& event) const {
  if (const auto entry = find(event.Source())) {
    entry->DispatchEvent(event);
  }
}

void EventListeners::Cleanup() {
  for (auto entry = handlers.begin(); entry != handlers.end();) {
    // The handlers are swept first, so dead listeners are also reported for a producer that is
    // itself gone.
    const bool unused = entry->second->Cleanup() || !runtime::FindObject(entry->first);
    entry = unused ? handlers.erase(entry) : std::next(entry);
  }
}

std::shared_ptr<EventHandlers> EventListeners::find(const Producer& producer) const {
  const auto found = handlers.find(producer.Id());
  return found == handlers.end() ? nullptr : found->second;
}

}  // namespace hfi::core::events
