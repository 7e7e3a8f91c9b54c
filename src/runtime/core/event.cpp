/*
 * Keeps an event's listeners in a shared list and calls them in order. `dispatch` holds the list
 * while it runs, so `add` then works on a copy, and removal only sets a listener's `removed` flag.
 * Both lists point to the same `Listener` objects, which is how a running dispatch notices a
 * removal. Flagged and dead entries are erased later, when the list is not shared or is about to
 * grow.
 */
#include "runtime/core/event.h"

#include <algorithm>

namespace runtime {
namespace {

using detail::Listener;

bool isLive(const Listener& listener) {
  // A listener without a receiver has no id and counts as live; one whose receiver has died still
  // has the id but no object.
  return !listener.removed && (listener.receiver || !listener.receiver.Id());
}

bool isBound(const Listener& listener) { return listener.origin == Listener::Origin::Builder; }

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // Ends the old subscription first; otherwise its listener would stay on the event with no
    // handle to remove it.
    Reset();
    listener = std::move(other.listener);
  }
  return *this;
}

void Subscription::Reset() {
  if (const auto held = std::exchange(listener, {}).lock()) held->removed = true;
}

EventBase::EventBase(const EventBase& other) {
  if (!other.listeners) return;
  // Not through add(): during a clone the retargeted receivers may not exist yet, and would look dead.
  listeners = std::make_shared<Listeners>();
  for (const auto& listener : *other.listeners) {
    // Copies the `Listener` itself, so that removing it from one event leaves the other's alone.
    if (isBound(*listener)) listeners->push_back(std::make_shared<Listener>(*listener));
  }
}

EventBase& EventBase::operator=(EventBase other) noexcept {
  listeners.swap(other.listeners);
  return *this;
}

void EventBase::RemoveListeners(const Object* receiver) {
  removeWhere([&](const Listener& listener) { return !isBound(listener) && listener.receiver == receiver; });
}

void EventBase::RemoveAllListeners() {
  removeWhere([](const Listener& listener) { return !isBound(listener); });
}

int EventBase::ListenerCount() const {
  if (!listeners) return 0;
  return static_cast<int>(std::ranges::count_if(*listeners, [](const auto& each) { return isLive(*each); }));
}

std::weak_ptr<Listener> EventBase::add(Listener listener) {
  if (!listeners) {
    listeners = std::make_shared<Listeners>();
  } else if (listeners.use_count() > 1) {
    listeners = std::make_shared<Listeners>(*listeners);
  }
  // Cleaning up only when the vector is full keeps most additions cheap and stops dead entries
  // from piling up.
  if (listeners->size() == listeners->capacity()) {
    std::erase_if(*listeners, [](const auto& each) { return !isLive(*each); });
  }
  return listeners->emplace_back(std::make_shared<Listener>(std::move(listener)));
}

void EventBase::dispatch(const void* arguments) const {
  // The snapshot also keeps the list alive when a listener destroys this event.
  const std::shared_ptr<const Listeners> snapshot = listeners;
  if (!snapshot) return;
  for (const auto& listener : *snapshot) {
    if (isLive(*listener)) listener->call(listener->receiver.Get(), arguments);
  }
}

Listener* EventBase::find(ObjectId receiver, const detail::MemberKey& member) const {
  if (!listeners) return nullptr;
  // Searches backwards to find the newest match.
  const auto found = std::find_if(listeners->rbegin(), listeners->rend(), [&](const auto& each) {
    return !each->removed && !isBound(*each) && each->receiver.Id() == receiver && each->member == member;
  });
  return found == listeners->rend() ? nullptr : found->get();
}

void EventBase::remove(ObjectId receiver, const detail::MemberKey& member) {
  const Listener* match = find(receiver, member);
  // With no match the pointer is null, which equals no listener's address, so nothing is removed.
  removeWhere([match](const Listener& listener) { return &listener == match; });
}

void EventBase::removeWhere(const std::function<bool(const Listener&)>& unwanted) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (unwanted(*listener)) listener->removed = true;
  }
  if (listeners.use_count() == 1) {
    std::erase_if(*listeners, [](const auto& each) { return each->removed; });
  }
}

}  // namespace runtime
