/*
 * Gathers errors from any thread and passes them to the registered handlers on the main thread.
 * Start installs two listeners that add to a shared Inbox, which drops repeats and queues the
 * rest. Update drains that queue, adds a description of the app's state and calls the handlers,
 * then now and then forgets errors that have stayed away. The Inbox has one lock for the list of
 * repeats and another for the queue, and whoever needs both takes the repeat lock first.
 */
#include "content/diagnostics/client_error_reporter.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <mutex>

#include "content/web/network_status_provider.h"
#include "foundation/commands/command_registry.h"
#include "foundation/lookup/finder.h"
#include "foundation/util/string_util.h"
#include "runtime/scene/scenes.h"

namespace hfi::core::diagnostics {
namespace {

std::string LatencyText(const networking::NetworkStatusProvider& network) {
  // A failing latency query becomes text here, so the rest of the context is still collected.
  try {
    return std::to_string(network.LatencyAverage());
  } catch (...) {
    return "Not connected";
  }
}

std::string OnePerLine(const std::vector<std::shared_ptr<commands::Command>>& commands) {
  std::vector<std::string> lines(commands.size());
  std::ranges::transform(commands, lines.begin(), &commands::Command::ToString);
  return Utils::StringUtil::JoinString(lines, "\n");
}

}  // namespace

/// The reports that wait for the main thread, and those seen lately. Any thread may add to it; the main
/// thread takes reports out without waiting for those that add.
class ClientErrorReporter::Inbox {
 public:
  void Add(std::string logString, std::string stackTrace) {
    const std::scoped_lock lock(repeatLock);
    const std::uint32_t now = Time::TickCount();
    const auto seen = std::ranges::find_if(repeatExceptions, [&](const ExceptionInfo& each) {
      return each.LogString == logString && each.StackTrace == stackTrace;
    });
    if (seen != repeatExceptions.end()) {
      // A repeat only renews its time, so an error that keeps coming is never queued again until
      // it has paused long enough to be forgotten.
      seen->LastOccurence = now;
      return;
    }
    ExceptionInfo report{std::move(logString), std::move(stackTrace), now};
    repeatExceptions.push_back(report);
    // The queue lock is held just for the push; the search above runs under the repeat lock alone,
    // so it does not hold up Count or Take.
    const std::scoped_lock queueing(queueLock);
    exceptionQueue.push_back(std::move(report));
  }

  std::size_t Count() {
    const std::scoped_lock lock(queueLock);
    return exceptionQueue.size();
  }

  // The queue must not be empty. Update is the sole taker and takes no more than it has counted,
  // so additions in between do no harm.
  ExceptionInfo Take() {
    const std::scoped_lock lock(queueLock);
    ExceptionInfo oldest = std::move(exceptionQueue.front());
    exceptionQueue.pop_front();
    return oldest;
  }

  /// False when another thread is adding a report; then nothing is forgotten.
  bool TryForgetOldRepeats() {
    const std::unique_lock lock(repeatLock, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    const std::uint32_t now = Time::TickCount();
    // Going backwards keeps the indexes still to be visited valid after an erase.
    for (auto each = repeatExceptions.size(); each-- > 0;) {
      // Unsigned subtraction survives the wrap of the tick counter: last seen at 4294967196 and
      // now at 100 gives 200 milliseconds.
      if (now - repeatExceptions[each].LastOccurence > REPEAT_THRESHOLD_MILLISECONDS) {
        repeatExceptions.erase(repeatExceptions.begin() + static_cast<std::ptrdiff_t>(each));
      }
    }
    return true;
  }

 private:
  std::mutex repeatLock;
  std::vector<ExceptionInfo> repeatExceptions;
  std::mutex queueLock;
  std::deque<ExceptionInfo> exceptionQueue;
};

void ClientErrorReporter::RegisterErrorHandler(Ref<IClientErrorHandler> handler) {
  if (std::ranges::count(errorHandlers, handler) == 0) {
    errorHandlers.push_back(handler);
  }
}

void ClientErrorReporter::RemoveErrorHandler(Ref<IClientErrorHandler> handler) {
  std::erase(errorHandlers, handler);
}

void ClientErrorReporter::Start() {
  // The listeners capture the inbox rather than the component, so a call on another thread does
  // not depend on the component's lifetime.
  const auto inbox = std::make_shared<Inbox>();
  listening->inbox = inbox;
  listening->log = Log::Listen([inbox](const runtime::LogEntry& entry) {
    if (entry.type == runtime::LogType::Error || entry.type == runtime::LogType::Exception) {
      inbox->Add(entry.text, entry.stack);
    }
  });
  listening->unhandledExceptions =
      runtime::UnhandledExceptions::Listen([inbox](const std::exception_ptr& error) {
        if (error) {
          inbox->Add(runtime::MessageOf(error), Log::StackText());
        }
      });
}

void ClientErrorReporter::Update() {
  // This copy keeps the inbox alive if a handler causes OnDestroy to clear the listening state.
  const std::shared_ptr<Inbox> inbox = listening->inbox;
  // What a handler logs itself waits for the next frame.
  std::size_t count = inbox->Count();
  const std::string context = count > 0 ? generateContextInfoForErrorReport() : "";
  for (; count > 0; --count) {
    const ExceptionInfo report = inbox->Take();
    // Iterating over a copy lets handlers register or remove handlers during the call; the check
    // below skips those that are gone.
    for (const Ref<IClientErrorHandler>& handler : std::vector(errorHandlers)) {
      if (handler) {
        handler->HandleError(report.LogString, report.StackTrace, context);
      }
    }
  }

  // The next purge is scheduled only after one succeeds, so a busy lock means another try next
  // frame. An error last seen 4.9 seconds before a purge stays until the following one.
  if (Time::Now() > nextRepeatPurge && inbox->TryForgetOldRepeats()) {
    nextRepeatPurge = Time::Now() + REPEAT_THRESHOLD_SECONDS;
  }
}

std::string ClientErrorReporter::generateContextInfoForErrorReport() {
  std::string text;
  try {
    text += fmt::format("Active Scene: {}\n", runtime::Scenes::ActiveName());
    if (const auto network = Finder::TryFind<networking::NetworkStatusProvider>()) {
      text += fmt::format("Latency Average: {}\n", LatencyText(*network));
    }
    text +=
        fmt::format("\nRunning Commands: {}\n", OnePerLine(commands::CommandRegistry::GetRunningCommands()));
    text +=
        fmt::format("\nPending Commands: {}\n", OnePerLine(commands::CommandRegistry::GetPendingCommands()));
  } catch (...) {
    // What was gathered before the exception is kept, and the reports still go out.
    text += fmt::format("Exception thrown while collecting metadata:\n{}\n\n{}",
                        runtime::MessageOf(std::current_exception()), Log::StackText());
  }
  return text;
}

}  // namespace hfi::core::diagnostics
