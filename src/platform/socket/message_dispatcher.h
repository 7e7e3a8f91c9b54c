#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/messages/typed_message.h"
#include "runtime/vocabulary.h"

namespace hfi::core::platform::websocket {

/// Queues messages and hands each, on the main thread, to the handlers of its exact class. Hold it by
/// `shared_ptr`: a handler may dispose of it and let go of it.
class TypedMessageDispatcher : public std::enable_shared_from_this<TypedMessageDispatcher> {
 public:
  /// `AddHandler<Roster>(this, &X::onRoster)`; the receiver is held weakly. Adding a member again changes
  /// nothing.
  template <std::derived_from<TypedMessage> T, class Receiver, class Handler>
  void AddHandler(Receiver* receiver, Handler handler) {
    Event<const T&>& handlers = handlersOf<T>();
    if (!std::is_member_function_pointer_v<Handler> || !handlers.HasListener(receiver, handler)) {
      handlers.AddListener(receiver, handler);
    }
  }

  template <std::derived_from<TypedMessage> T, class Receiver, class Member>
  void RemoveHandler(const Receiver* receiver, Member member) {
    handlersOf<T>().RemoveListener(receiver, member);
  }

  /// Any thread. Throws InvalidOperationException after `Dispose`.
  void QueueMessage(std::shared_ptr<const TypedMessage> message);

  /// Empties the queue once a frame, until `Dispose`. What a handler throws ends the routine, and leaves the
  /// later messages queued.
  Routine DispatchMessages() { return dispatchEachFrame(shared_from_this()); }

  /// Drops the queue, and no handler is called again.
  void Dispose();
  bool Disposed() const { return disposed; }

 private:
  struct Handlers {
    std::shared_ptr<runtime::EventBase> event;
    void (*invoke)(const runtime::EventBase& event, const TypedMessage& message) = nullptr;
  };

  template <class T>
  Event<const T&>& handlersOf() {
    Handlers& handlers = messageHandlers[typeid(T)];
    if (!handlers.event) {
      handlers.event = std::make_shared<Event<const T&>>();
      handlers.invoke = [](const runtime::EventBase& event, const TypedMessage& message) {
        static_cast<const Event<const T&>&>(event).Invoke(static_cast<const T&>(message));
      };
    }
    return static_cast<Event<const T&>&>(*handlers.event);
  }

  static Routine dispatchEachFrame(std::shared_ptr<TypedMessageDispatcher> dispatcher);
  void dispatch(const TypedMessage& message) const;
  std::shared_ptr<const TypedMessage> takeNext();

  std::unordered_map<std::type_index, Handlers> messageHandlers;
  std::mutex queueLock;
  std::deque<std::shared_ptr<const TypedMessage>> messageQueue;
  bool disposed = false;
};

}  // namespace hfi::core::platform::websocket
