#pragma once

#include "engine/events/event_listeners.h"
#include "runtime/vocabulary.h"

namespace hfi::core::events {

/// Carries events from their producers to the listeners. The app has one, made at start-up, and reaches it
/// through the functions of event_extensions.h.
class EventDispatcher : public Component {
 public:
  /// The one that woke last; empty once that is destroyed.
  static Ref<EventDispatcher> Instance();

  /// Throws ArgumentException without a producer.
  void AddListener(WeakDelegate handler, const Ref<Object>& producer);
  void RemoveListener(const WeakDelegate& handler, const Ref<Object>& producer);
  void RemoveListenersOf(const Object& receiver, const Ref<Object>& producer);
  void RemoveAllListeners(const Ref<Object>& producer);

  /// Delivers to the listeners of the event's source and, while it bubbles, to those of the ancestors.
  void DispatchEvent(HFIEvent& event);
  /// Sweeps dead producers and dead listeners away, and warns of each such listener.
  void Cleanup() { listeners->Cleanup(); }

  const EventListeners& Listeners() const { return *listeners; }

 private:
  void OnAttached() override;
  void Awake() override;

  Transient<EventListeners> listeners;
};

}  // namespace hfi::core::events
