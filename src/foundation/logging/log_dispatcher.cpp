/*
 * Moves console messages from the threads that log them to the frame update through a locked
 * queue. The listener only appends; `Update` takes entries out one by one, in order of arrival,
 * and delivers them.
 */
#include "foundation/logging/log_dispatcher.h"

namespace hfi::core::util {

using runtime::LogEntry;

LogDispatcher& LogDispatcher::Above(const SceneObject& object) {
  const Ref<LogDispatcher> dispatcher = object.GetComponentInParent<LogDispatcher>();
  if (!dispatcher) throw runtime::Exception(TypeOf<LogDispatcher>().FullName() + " not found.");
  return *dispatcher;
}

void LogDispatcher::Awake() {
  processors = GetComponents<LogProcessor>();
  // Runs on the logging thread, so it touches nothing but the inbox.
  inbox->listening = Log::Listen([&inbox = *inbox](const LogEntry& entry) {
    const std::scoped_lock lock(inbox.mutex);
    inbox.pending.push_back(entry);
  });
}

void LogDispatcher::Update() {
  // The lock is released before delivery. A handler that logs would otherwise block on the mutex
  // its own thread holds.
  while (const std::optional<LogEntry> entry = takeNext()) {
    for (const Ref<LogProcessor>& processor : processors) {
      // A processor may have been destroyed since `Awake` collected it.
      if (processor) {
        processor->ProcessLog(entry->text, entry->stack, entry->type);
      }
    }
    logMessageReceived.Invoke(entry->text, entry->stack, entry->type);
  }
}

std::optional<LogEntry> LogDispatcher::takeNext() {
  const std::scoped_lock lock(inbox->mutex);
  if (inbox->pending.empty()) return std::nullopt;
  LogEntry entry = std::move(inbox->pending.front());
  // Removed before delivery, so a message whose handler throws is not delivered again.
  inbox->pending.pop_front();
  return entry;
}

}  // namespace hfi::core::util
