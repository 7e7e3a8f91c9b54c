#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace hfi::core::util {

/// Gets every console message from the `LogDispatcher` on its object, provided that it was there when the
/// dispatcher woke.
class LogProcessor : public Component {
 public:
  virtual void ProcessLog(const std::string& logString, const std::string& stackTrace,
                          runtime::LogType type) = 0;
};

/// Collects the console's messages from all threads, and hands them on in its `Update`: each first to the
/// processors, then to the listeners. What those log is delivered in the same frame, so they must not log
/// for every message. When one throws, the other messages wait for the next frame.
class LogDispatcher : public Component {
 public:
  /// The one on this object or its nearest ancestor. Throws when there is none.
  static LogDispatcher& Above(const SceneObject& object);

  /// The text, the stack trace and the type.
  Event<const std::string&, const std::string&, runtime::LogType> logMessageReceived;

 private:
  struct Inbox {
    std::mutex mutex;
    std::deque<runtime::LogEntry> pending;
    // Last, so that no thread can write any more when the queue goes.
    runtime::Log::ListenerToken listening;
  };

  void Awake() override;
  void Update() override;
  void OnDestroy() override { inbox->listening.reset(); }

  std::optional<runtime::LogEntry> takeNext();

  std::vector<Ref<LogProcessor>> processors;
  Transient<Inbox> inbox;
};

}  // namespace hfi::core::util
