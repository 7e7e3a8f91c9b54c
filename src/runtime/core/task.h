#pragma once

#include <concepts>
#include <condition_variable>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/object.h"
#include "runtime/core/waitable.h"
#include "runtime/routines/routine.h"

namespace runtime {

struct TaskCanceledException : Exception {
  TaskCanceledException() : Exception("A task was canceled.") {}
};

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T = void>
class Task;

namespace detail {

class TaskState : public Waitable, public std::enable_shared_from_this<TaskState> {
 public:
  bool IsDone() const override { return Status() != TaskStatus::Running; }
  TaskStatus Status() const;
  std::exception_ptr Error() const;
  void Wait() const;
  void ThrowUnlessSucceeded() const;

  void OnDone(std::function<void()> continuation);
  /// Only the first outcome counts; `store` runs for that one alone, before anybody can see it.
  bool Finish(TaskStatus outcome, std::exception_ptr failure, const std::function<void()>& store = nullptr);

 private:
  void dispatch(std::function<void()> continuation);

  mutable std::mutex mutex;
  mutable std::condition_variable finished;
  TaskStatus status = TaskStatus::Running;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};

template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TypedTaskState : TaskState {
  std::optional<TaskValue<T>> value;
};

std::function<void()> ParkCoroutine(std::coroutine_handle<> coroutine, ObjectId owner);
void StartWorker(std::function<void(std::stop_token)> work);

template <class T>
class TaskPromise;

}  // namespace detail

/// For awaiters: the function that resumes a suspended task coroutine, to be called on the main thread. If it
/// never is, the coroutine is destroyed when the runtime ends.
template <class Promise>
std::function<void()> ContinuationOf(std::coroutine_handle<Promise> coroutine) {
  return detail::ParkCoroutine(coroutine, coroutine.promise().Owner());
}

/// A shared handle to a result that comes later. Any thread may poll it; a routine waits with
/// `co_yield task`, and then reads `Result()`.
///
/// It is also the return type of a coroutine that uses `co_await`. Such a coroutine starts inside the call,
/// always resumes on the main thread, and is canceled instead when it is a member of an Object that has died.
template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TypedTaskState<T>> state) : state(std::move(state)) {}

  TaskStatus Status() const { return checked().Status(); }
  /// True for any outcome.
  bool IsDone() const { return Status() != TaskStatus::Running; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  /// Null unless faulted.
  std::exception_ptr Error() const { return checked().Error(); }

  /// Throws what the work threw, TaskCanceledException, or InvalidOperationException while it is running.
  T Result() const {
    checked().ThrowUnlessSucceeded();
    if constexpr (!std::is_void_v<T>) return *state->value;
  }

  /// Blocks until the task is done. On the main thread, only for work that does not need a frame to pass.
  void Wait() const { checked().Wait(); }

  /// Calls `continuation` on the main thread once the task is done: at once, if it is and this is that
  /// thread. What the continuation throws is logged.
  void ContinueWith(std::function<void(const Task&)> continuation) const;

  explicit operator bool() const { return state != nullptr; }
  operator Yield() const { return Yield(state); }

  bool await_ready() const { return IsDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    // A copy, because the coroutine and this awaiter within it may be gone before OnDone returns.
    const Task self = *this;
    self.state->OnDone(ContinuationOf(coroutine));
  }
  T await_resume() const { return Result(); }

 private:
  detail::TypedTaskState<T>& checked() const {
    if (!state) throw InvalidOperationException("The task is empty.");
    return *state;
  }

  std::shared_ptr<detail::TypedTaskState<T>> state;
};

/// The producer's side of a task. Copies share the task, and any thread may finish it. Each setter answers
/// false, and changes nothing, when the task was already done.
template <class T = void>
class TaskCompletionSource {
 public:
  Task<T> GetTask() const { return Task<T>(state); }

  bool SetResult(detail::TaskValue<T> value = {}) const {
    return state->Finish(TaskStatus::Succeeded, nullptr, [&] { state->value.emplace(std::move(value)); });
  }
  /// A TaskCanceledException cancels the task.
  bool SetException(std::exception_ptr error) const {
    if (ExceptionAs<TaskCanceledException>(error)) return SetCanceled();
    return state->Finish(TaskStatus::Faulted, std::move(error));
  }
  bool SetCanceled() const { return state->Finish(TaskStatus::Canceled, nullptr); }

  /// Finishes the task with whatever `work` returns or throws.
  template <class Work>
  void SetOutcomeOf(Work&& work) const {
    try {
      if constexpr (std::is_void_v<T>) {
        work();
        SetResult();
      } else {
        SetResult(work());
      }
    } catch (...) {
      SetException(std::current_exception());
    }
  }

 private:
  std::shared_ptr<detail::TypedTaskState<T>> state = std::make_shared<detail::TypedTaskState<T>>();
};

Task<> CompletedTask();

template <class T>
Task<T> TaskFromResult(T value) {
  TaskCompletionSource<T> source;
  source.SetResult(std::move(value));
  return source.GetTask();
}

/// Ends in the first frame that starts `seconds` of real time from now. A stop request cancels it, at the
/// start of the next frame.
Task<> Delay(double seconds, std::stop_token cancellation = {});

/// Runs `work` on a thread of its own. When the runtime ends it waits for that thread, so work that may
/// take long should accept a `std::stop_token`, which is signalled then.
template <class Work>
auto RunInBackground(Work work) {
  auto stoppable = [work = std::move(work)]([[maybe_unused]] const std::stop_token& stop) mutable {
    if constexpr (std::invocable<Work&, std::stop_token>) {
      return work(stop);
    } else {
      return work();
    }
  };
  TaskCompletionSource<decltype(stoppable(std::stop_token()))> source;
  detail::StartWorker([source, stoppable = std::move(stoppable)](const std::stop_token& stop) mutable {
    source.SetOutcomeOf([&] { return stoppable(stop); });
  });
  return source.GetTask();
}

/// Whether any work of RunInBackground is still going on.
bool IsBackgroundWorkRunning();

/// Starts threads for RunInBackground until this many wait for work, for the busy moments ahead.
void KeepWorkersReady(int count);

template <class T>
void Task<T>::ContinueWith(std::function<void(const Task&)> continuation) const {
  // Weak, so that a task that never ends does not own itself. The state stays alive while this runs.
  checked().OnDone([weak = std::weak_ptr(state), continuation = std::move(continuation)] {
    continuation(Task(weak.lock()));
  });
}

namespace detail {

template <class T>
class TaskPromiseBase {
 public:
  TaskPromiseBase() = default;
  template <class Self, class... Parameters>
    requires std::derived_from<Self, Object>
  explicit TaskPromiseBase(Self& self, Parameters&...) : owner(self.Object::Id()) {}
  TaskPromiseBase(const TaskPromiseBase&) = delete;
  ~TaskPromiseBase() { source.SetCanceled(); }

  Task<T> get_return_object() const { return source.GetTask(); }
  std::suspend_never initial_suspend() const noexcept { return {}; }
  std::suspend_never final_suspend() const noexcept { return {}; }
  void unhandled_exception() const { source.SetException(std::current_exception()); }

  ObjectId Owner() const { return owner; }

 protected:
  TaskCompletionSource<T> source;

 private:
  ObjectId owner;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
 public:
  using TaskPromiseBase<T>::TaskPromiseBase;
  void return_value(T value) const { this->source.SetResult(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
 public:
  using TaskPromiseBase::TaskPromiseBase;
  void return_void() const { source.SetResult(); }
};

}  // namespace detail
}  // namespace runtime
