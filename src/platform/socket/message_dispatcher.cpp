/*
 * Takes messages in from any thread and hands them out from a routine that empties the queue each
 * frame. The lock is released before a handler runs, so a handler may itself queue a message,
 * which is still dispatched in the same frame, or dispose of the dispatcher.
 */
#include "platform/socket/message_dispatcher.h"

namespace hfi::core::platform::websocket {

void TypedMessageDispatcher::QueueMessage(std::shared_ptr<const TypedMessage> message) {
  const std::scoped_lock lock(queueLock);
  if (disposed) throw InvalidOperationException("Cannot access a disposed object: TypedMessageDispatcher");
  messageQueue.push_back(std::move(message));
}

void TypedMessageDispatcher::Dispose() {
  const std::scoped_lock lock(queueLock);
  disposed = true;
  messageQueue.clear();
  for (auto& [type, handlers] : messageHandlers) {
    // The table entries stay, because the caller may be a handler whose event is still being
    // invoked.
    handlers.event->RemoveAllListeners();
  }
}

Routine TypedMessageDispatcher::dispatchEachFrame(std::shared_ptr<TypedMessageDispatcher> dispatcher) {
  while (!dispatcher->disposed) {
    while (const auto message = dispatcher->takeNext()) {
      dispatcher->dispatch(*message);
    }
    co_yield NextFrame();
  }
}

void TypedMessageDispatcher::dispatch(const TypedMessage& message) const {
  if (const auto found = messageHandlers.find(typeid(message)); found != messageHandlers.end()) {
    found->second.invoke(*found->second.event, message);
  }
}

std::shared_ptr<const TypedMessage> TypedMessageDispatcher::takeNext() {
  const std::scoped_lock lock(queueLock);
  if (messageQueue.empty()) return nullptr;
  auto message = std::move(messageQueue.front());
  messageQueue.pop_front();
  return message;
}

}  // namespace hfi::core::platform::websocket
