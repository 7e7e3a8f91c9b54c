/*
 * Bridges engine waits to awaiters: the work is handed to the main thread, runs on the command
 * executor, and completes an awaiter at its end. The callback holds a copy of the awaiter, which
 * shares its state with the one returned to the caller.
 */
#include "engine/await/await_extensions.h"

#include "engine/await/sync_context_util.h"

namespace hfi::core::await::EnumeratorAwaitExtensions {
namespace {

Routine WaitThenComplete(Yield instruction, std::function<void()> complete) {
  // Compared after the wait to learn whether a frame has passed. An end-of-frame wait is exempt,
  // since it does pause and yet ends in the frame in which it began.
  const auto startFrame = Time::FrameCount();
  co_yield instruction;
  // The scheduler does not pause for work that is already done, but an await always suspends.
  if (Time::FrameCount() == startFrame && !instruction.GetIf<WaitForEndOfFrame>()) {
    co_yield NextFrame();
  }
  complete();
}

}  // namespace

void detail::StartCommand(Routine command) {
  SyncContextUtil::RunOnEngineScheduler([command = std::move(command)] { CommandUtil::Execute(command); });
}

void detail::StartWaiting(Yield instruction, std::function<void()> complete) {
  SyncContextUtil::RunOnEngineScheduler(
      [instruction = std::move(instruction), complete = std::move(complete)] {
        CommandUtil::Execute(WaitThenComplete(instruction, complete));
      });
}

SimpleEngineSafeAwaiterBase GetAwaiterReturnVoid(Yield instruction) {
  const SimpleEngineSafeAwaiterBase awaiter;
  detail::StartWaiting(std::move(instruction), [awaiter] { awaiter.Complete(); });
  return awaiter;
}

}  // namespace hfi::core::await::EnumeratorAwaitExtensions
