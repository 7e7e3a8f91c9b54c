#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/events/weak_delegate.h"
#include "runtime/core/ordered_map.h"

namespace hfi::core::events {

/// The handlers of one producer, by event class. Main thread only. A copy starts empty, so a cloned
/// component shares no listeners.
class EventHandlers {
 public:
  EventHandlers() = default;
  EventHandlers(const EventHandlers&) {}
  EventHandlers& operator=(const EventHandlers&) = delete;

  /// Does nothing when an equal handler is there already.
  void AddHandler(WeakDelegate handler);
  /// These two return how many event classes still have handlers.
  int RemoveHandler(const WeakDelegate& handler);
  int RemoveHandlersOf(const runtime::Object& receiver);
  void Clear();

  /// Calls the handlers of the event's own class, newest first, then those of each base class. One added
  /// meanwhile waits for the next event, one removed meanwhile is skipped, and what one throws is logged.
  /// False when nobody listens to any of these classes.
  bool DispatchEvent(HFIEvent& event) const;

  /// Drops the handlers whose receivers have died; true when none is left.
  bool Cleanup(bool logCleanedTypes = true);

 private:
  struct Entry {
    WeakDelegate handler;
    bool removed = false;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  int removeWhere(const std::function<bool(const WeakDelegate&)>& unwanted);

  // A list that a dispatch holds is replaced, never changed in place.
  runtime::OrderedMap<const runtime::TypeInfo*, std::shared_ptr<Entries>> typeDelegates;
};

}  // namespace hfi::core::events
