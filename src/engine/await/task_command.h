#pragma once

#include <memory>
#include <utility>

#include "foundation/vocabulary.h"
#include "runtime/core/aggregate_exception.h"
#include "runtime/core/task.h"

namespace hfi::core::await {

namespace TaskExtensions {

/// Polls the task once a frame. Throws an AggregateException around its failure; a canceled task just ends.
template <class T>
Routine AsIEnumerator(runtime::Task<T> task) {
  while (!task.IsDone()) {
    co_yield NextFrame();
  }
  if (task.IsFaulted()) throw runtime::AggregateException({task.Error()});
}

}  // namespace TaskExtensions

/// Waits for a task and keeps its result. It throws when the task fails or is canceled, and never cancels it.
template <class T>
class TaskCommand : public Command {
 public:
  explicit TaskCommand(runtime::Task<T> task) : task(std::move(task)) {}

  /// A default T until the task has succeeded.
  const T& Result() const { return result; }

 private:
  Routine execute() override {
    co_yield StepThrough(TaskExtensions::AsIEnumerator(task));
    result = task.Result();
  }

  runtime::Task<T> task;
  T result{};
};

namespace TaskExtensions {

template <class T>
std::shared_ptr<TaskCommand<T>> AsCommand(runtime::Task<T> task) {
  return Make<TaskCommand<T>>(std::move(task));
}

}  // namespace TaskExtensions
}  // namespace hfi::core::await
