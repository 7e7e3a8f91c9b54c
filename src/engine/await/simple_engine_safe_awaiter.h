#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "runtime/core/task.h"

namespace hfi::core::await {

/// What a task coroutine awaits to go on, on the main thread, once some frame-stepped work has ended. Copies
/// share one state, and any thread may use them.
class SimpleEngineSafeAwaiterBase {
 public:
  SimpleEngineSafeAwaiterBase();

  bool IsCompleted() const;
  /// Replaces an earlier continuation. After the completion, it is scheduled at once.
  void OnCompleted(std::function<void()> continuation) const;
  void Complete(std::exception_ptr exception = nullptr) const;
  /// Throws the failure that it was completed with.
  void GetResult() const;

  bool await_ready() const { return IsCompleted(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> coroutine) const {
    OnCompleted(runtime::ContinuationOf(coroutine));
  }
  void await_resume() const { GetResult(); }

 private:
  struct State;
  std::shared_ptr<State> state;
};

/// The same with a result.
template <class T>
class SimpleEngineSafeAwaiter : public SimpleEngineSafeAwaiterBase {
 public:
  void Complete(T value, std::exception_ptr exception = nullptr) const {
    *result = std::move(value);
    SimpleEngineSafeAwaiterBase::Complete(std::move(exception));
  }

  T GetResult() const {
    SimpleEngineSafeAwaiterBase::GetResult();
    return *result;
  }

  T await_resume() const { return GetResult(); }

 private:
  std::shared_ptr<T> result = std::make_shared<T>();
};

}  // namespace hfi::core::await
