/*
 * Delivers an event to its source's listeners, then moves the source up parent by parent and
 * delivers again while the event bubbles. Listener changes are forwarded to a table keyed by
 * producer. The current dispatcher is a shared static that is looked up for each call of the
 * short-form functions.
 */
#include "engine/events/event_dispatcher.h"

#include "engine/events/bubble_event.h"
#include "runtime/scene/templates.h"

namespace hfi::core::events {
namespace {

struct Current {
  Ref<EventDispatcher> dispatcher;
};

Transform* nextStop(const HFIEvent& event) {
  const auto* bubble = dynamic_cast<const BubbleEvent*>(&event);
  if (!bubble || !bubble->IsBubbling()) return nullptr;
  const Ref<Transform> reached = event.Source().As<Transform>();
  return reached ? reached->ParentTransform() : nullptr;
}

}  // namespace

Ref<EventDispatcher> EventDispatcher::Instance() {
  // Listeners also unsubscribe from destructors, when the statics may be gone.
  const auto* current = runtime::StaticIfMade<Current>();
  return current ? current->dispatcher : nullptr;
}

void EventDispatcher::AddListener(WeakDelegate handler, const Ref<Object>& producer) {
  if (!producer.Id()) throw ArgumentNullException("producer");
  listeners->AddListener(producer, std::move(handler));
}

void EventDispatcher::RemoveListener(const WeakDelegate& handler, const Ref<Object>& producer) {
  listeners->RemoveListener(producer, handler);
}

void EventDispatcher::RemoveListenersOf(const Object& receiver, const Ref<Object>& producer) {
  listeners->RemoveListenersOf(producer, receiver);
}

void EventDispatcher::RemoveAllListeners(const Ref<Object>& producer) {
  listeners->RemoveAllListeners(producer);
}

void EventDispatcher::DispatchEvent(HFIEvent& event) {
  listeners->DispatchEvent(event);
  // The check comes after each delivery, so a handler that stops the bubbling still lets its own
  // transform finish. The event itself is changed: afterwards its source is the last transform
  // reached.
  while (Transform* parent = nextStop(event)) {
    event.SetSource(parent);
    listeners->DispatchEvent(event);
  }
}

// Components that wake earlier in the same scene would otherwise lose their listeners without a word.
void EventDispatcher::OnAttached() {
  // A live dispatcher keeps its place here; only waking displaces it.
  if (Instance() || runtime::IsTemplate(sceneObject())) return;
  Static<Current>().dispatcher = this;
}

void EventDispatcher::Awake() { Static<Current>().dispatcher = this; }

}  // namespace hfi::core::events
