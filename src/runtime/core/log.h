#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "runtime/core/object.h"

namespace runtime {

/// The numbers are those of error reports.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
  LogType type = LogType::Log;
  std::string text;
  /// Where an error, assertion or exception was logged; empty for the others.
  std::string stack;
  /// The object that the entry is about, if any.
  ObjectId context;
};

/// The console: the one place where log lines go. Any thread may write to it.
namespace Log {

void Write(LogType type, std::string text, const Object* context = nullptr);
void Info(std::string text, const Object* context = nullptr);
void Warning(std::string text, const Object* context = nullptr);
void Error(std::string text, const Object* context = nullptr);
void Exception(const std::exception_ptr& error, const Object* context = nullptr);

/// The calling thread's stack, a frame to a line.
std::string StackText();

/// Whether lines are also printed to standard error. They are, unless switched off.
void SetPrinting(bool printing);

using Listener = std::function<void(const LogEntry&)>;
using ListenerToken = std::shared_ptr<const void>;

/// Calls `listener` for every entry, on the thread that logs it and one entry at a time, for as long as the
/// token is kept. What a listener logs itself is printed but reaches no listener.
[[nodiscard]] ListenerToken Listen(Listener listener);

}  // namespace Log

/// Runs `action`, and logs what it throws instead of passing it on.
template <class Action>
void RunLogged(Action&& action, const Object* context = nullptr) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
    Log::Exception(std::current_exception(), context);
  }
}

}  // namespace runtime
