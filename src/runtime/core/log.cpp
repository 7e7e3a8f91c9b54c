/*
 * Builds a log entry, prints it to standard error and hands it to the listeners, all through one
 * console shared by every thread. The console's mutex is held during both printing and delivery,
 * which keeps entries whole and in the same order for both. Logging from inside a listener comes
 * back into Write on the same thread, where the `delivering` flag stops it after printing.
 */
#include "runtime/core/log.h"

#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <cstdlib>
#include <list>
#include <mutex>

#include "runtime/core/exceptions.h"
#include "runtime/core/scope_exit.h"

namespace runtime {
namespace {

struct Console {
  Console() { printer.set_pattern("%T.%e %^%l%$: %v"); }

  // Recursive, because a listener that logs locks it again on its own thread. The printer's sink
  // does no locking itself and relies on this mutex.
  std::recursive_mutex mutex;
  spdlog::logger printer{"lodge", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  bool printing = true;
  bool delivering = false;
  // A list, since the tokens hold an iterator and an address that must survive other insertions
  // and removals.
  std::list<Log::Listener> listeners;
};

Console& console() {
  // Never destroyed: destructors may log until the very end.
  static auto& instance = *new Console();
  return instance;
}

spdlog::level::level_enum levelOf(LogType type) {
  if (type == LogType::Log) return spdlog::level::info;
  return type == LogType::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

std::string Log::StackText() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  // The symbols come as one allocated block, so a single free releases them all. The result is
  // null on failure, which leaves the text empty.
  const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                             &std::free);
  std::string text;
  // Starts at 1 to leave out this function's own frame.
  for (int frame = 1; symbols && frame < count; ++frame) {
    text.append(symbols.get()[frame]).push_back('\n');
  }
  return text;
}

void Log::Write(LogType type, std::string text, const Object* context) {
  const auto level = levelOf(type);
  const LogEntry entry{.type = type,
                       .text = std::move(text),
                       .stack = level == spdlog::level::err ? StackText() : "",
                       .context = context ? context->Id() : ObjectId()};

  Console& target = console();
  const std::scoped_lock lock(target.mutex);
  if (target.printing) target.printer.log(level, entry.text);
  if (target.delivering) return;

  target.delivering = true;
  const ScopeExit delivered([&] { target.delivering = false; });
  for (const Listener& listener : target.listeners) {
    // A listener that throws does not keep the others from the entry; its exception is logged, and
    // thus only printed.
    RunLogged([&] { listener(entry); });
  }
}

void Log::Info(std::string text, const Object* context) { Write(LogType::Log, std::move(text), context); }

void Log::Warning(std::string text, const Object* context) {
  Write(LogType::Warning, std::move(text), context);
}

void Log::Error(std::string text, const Object* context) { Write(LogType::Error, std::move(text), context); }

void Log::Exception(const std::exception_ptr& error, const Object* context) {
  Write(LogType::Exception, Describe(error), context);
}

void Log::SetPrinting(bool printing) {
  const std::scoped_lock lock(console().mutex);
  console().printing = printing;
}

Log::ListenerToken Log::Listen(Listener listener) {
  const std::scoped_lock lock(console().mutex);
  const auto entry = console().listeners.insert(console().listeners.end(), std::move(listener));
  // Releasing the last copy of the token removes the listener. From another thread this waits for
  // a delivery in progress to end.
  return {&*entry, [entry](const void*) {
            const std::scoped_lock removing(console().mutex);
            console().listeners.erase(entry);
          }};
}

}  // namespace runtime
