#pragma once

#include <type_traits>

#include "engine/events/event_dispatcher.h"

/// Listening and raising in short form. A source is any object; for input and other bubbling events it is a
/// transform. Without a live `EventDispatcher` none of this has any effect.
///
///     events::AddListener<ClickEvent>(transform(), this, &Card::onClick);
///     events::DispatchEvent(transform(), ClickEvent());
namespace hfi::core::events {

/// `handler` is a receiver and its member function or lambda, or a free function alone. Listeners are
/// called newest first, and also get the events derived from T.
template <class T, class... Handler>
void AddListener(const Ref<Object>& source, Handler... handler) {
  const Ref<EventDispatcher> dispatcher = EventDispatcher::Instance();
  if (!source || !dispatcher) return;
  dispatcher->AddListener(WeakDelegate::Of<T>(std::move(handler)...), source);
}

template <class T, class... Handler>
void RemoveListener(const Ref<Object>& source, Handler... handler) {
  if (const Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
    dispatcher->RemoveListener(WeakDelegate::Of<T>(handler...), source);
  }
}

/// Removes all that `receiver` listens to on `source`; the only way to remove a lambda.
inline void RemoveListeners(const Ref<Object>& source, const Object* receiver) {
  if (const Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
    dispatcher->RemoveListenersOf(*receiver, source);
  }
}

/// An event that has a source already is passed on as a copy, and stays as it is.
template <class E>
  requires std::derived_from<std::remove_reference_t<E>, HFIEvent>
void DispatchEvent(const Ref<Object>& source, E&& event) {
  if (event.HasSource()) return DispatchEvent(source, *HFIEvent::CloneWithNewSource(event));
  HFIEvent::RememberClass(event);
  event.SetSource(source);
  if (const Ref<EventDispatcher> dispatcher = EventDispatcher::Instance()) {
    dispatcher->DispatchEvent(event);
  }
}

}  // namespace hfi::core::events
