/*
 * Runs queued commands one at a time through a single endless routine, begun in `Start`, that
 * steps the current command and hands its yields to the scheduler. On an idle queue `Enqueue`
 * takes the first step itself and leaves the yield in `cachedYield`, which the routine passes on
 * before it steps that command again. Both paths go through `step`, which logs a command just
 * before its first step.
 */
#include "foundation/commands/command_queue.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/lookup/finder.h"

namespace hfi::core::commands {
namespace {

void logCommand(const Command& command) {
  if (const auto* tree = dynamic_cast<const ICommandTree*>(&command)) {
    Log::Info("Executing:\n" + tree->LogMessage());
  } else {
    Log::Info(fmt::format("Executing: {}.", TypeOf(command).FullName()));
  }
}

}  // namespace

bool CommandQueue::Active() const { return !work->queue.empty() || isRunning(); }

void CommandQueue::Enqueue(std::shared_ptr<Command> command) {
  if (!command) throw ArgumentException("There is no command to enqueue.");
  if (Active()) {
    work->queue.push_back(std::move(command));
    return;
  }

  // Current during its first step already, so that what that step enqueues waits behind it and is not lost.
  const std::shared_ptr<Command> previous = std::exchange(work->current, command);
  // Runs when the first step ends the command or throws, and puts the earlier current command
  // back. A command that yielded stays current, because the guard is dismissed.
  ScopeExit endedAtOnce([&] { work->current = previous; });
  if (!step(*command)) return;
  endedAtOnce.Dismiss();
  work->cachedYield = command->Current();
}

bool CommandQueue::Contains(const std::shared_ptr<Command>& command) const {
  if (!command) return false;
  return (command == work->current && isRunning()) || std::ranges::count(work->queue, command) > 0;
}

void CommandQueue::Awake() {
  executor = Finder::TryFind<CommandExecutor>();
  awake();
}

void CommandQueue::Start() { StartRoutine(serve()); }

Routine CommandQueue::serve() {
  start();
  while (true) {
    if (!isRunning()) {
      work->current = nullptr;
      // A command can be marked completed before its cached yield is delivered; that yield must
      // not be served for the next command.
      work->cachedYield.reset();
      if (work->queue.empty() || getIsDequeuePaused()) {
        // Yields only when there is nothing to take. After taking a command the loop goes round
        // without a yield, which lets instant commands share a frame.
        co_yield NextFrame();
      } else {
        work->current = std::move(work->queue.front());
        work->queue.pop_front();
      }
    } else if (work->cachedYield) {
      co_yield *std::exchange(work->cachedYield, std::nullopt);
    } else {
      // The local pointer keeps the command alive and in hand even if its own step replaces
      // `work->current`, as an `Enqueue` made after `MarkCompleted` can. If the step throws,
      // `more` stays false and nothing is yielded for it.
      const std::shared_ptr<Command> command = work->current;
      bool more = false;
      runtime::RunLogged([&] { more = step(*command); }, this);
      if (more) co_yield command->Current();
    }
  }
}

bool CommandQueue::step(Command& command) const {
  if (!command.Started() && executor && executor->LogExecutions) logCommand(command);
  return command.MoveNext();
}

}  // namespace hfi::core::commands
