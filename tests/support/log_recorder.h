#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/log.h"

/// Keeps the console's lines instead of printing them, and fails the test for each error nobody took.
class LogRecorder {
 public:
  LogRecorder();
  ~LogRecorder();

  /// The texts of all lines so far, of every type.
  std::vector<std::string> Lines() const;
  std::vector<std::string> Lines(runtime::LogType type) const;
  bool Contains(std::string_view fragment) const;

  /// The errors and exceptions logged since the last call. Taking them declares them expected.
  std::vector<std::string> TakeErrors();

 private:
  mutable std::mutex mutex;
  std::vector<runtime::LogEntry> entries;
  std::vector<std::string> errors;
  runtime::Log::ListenerToken listening;
};
