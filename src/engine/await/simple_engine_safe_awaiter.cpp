/*
 * Joins the end of some work to the coroutine that waits for it, whichever comes first. Under one
 * mutex, OnCompleted either stores the continuation or finds the work done, and Complete marks it
 * done and takes out what was stored, so no continuation slips between the two. Both schedule it
 * after releasing the lock, because on the main thread it runs at once and may call GetResult,
 * which takes the same mutex.
 */
#include "engine/await/simple_engine_safe_awaiter.h"

#include <mutex>

#include "engine/await/sync_context_util.h"

namespace hfi::core::await {

struct SimpleEngineSafeAwaiterBase::State {
  std::mutex mutex;
  bool completed = false;
  std::exception_ptr exception;
  std::function<void()> continuation;
};

SimpleEngineSafeAwaiterBase::SimpleEngineSafeAwaiterBase() : state(std::make_shared<State>()) {}

bool SimpleEngineSafeAwaiterBase::IsCompleted() const {
  const std::scoped_lock lock(state->mutex);
  return state->completed;
}

void SimpleEngineSafeAwaiterBase::OnCompleted(std::function<void()> continuation) const {
  {
    // Once the lock is free, the main thread may resume the coroutine in which this awaiter lives.
    const auto shared = state;
    const std::scoped_lock lock(shared->mutex);
    if (!shared->completed) {
      shared->continuation = std::move(continuation);
      return;
    }
  }
  SyncContextUtil::RunOnEngineScheduler(std::move(continuation));
}

void SimpleEngineSafeAwaiterBase::Complete(std::exception_ptr exception) const {
  std::function<void()> continuation;
  {
    const std::scoped_lock lock(state->mutex);
    state->exception = std::move(exception);
    state->completed = true;
    // Leaves the slot empty, so a second completion does not resume the coroutine again.
    continuation = std::exchange(state->continuation, nullptr);
  }
  if (continuation) {
    SyncContextUtil::RunOnEngineScheduler(std::move(continuation));
  }
}

void SimpleEngineSafeAwaiterBase::GetResult() const {
  const std::scoped_lock lock(state->mutex);
  if (state->exception) std::rethrow_exception(state->exception);
}

}  // namespace hfi::core::await
