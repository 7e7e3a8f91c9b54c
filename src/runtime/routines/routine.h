#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <string>
#include <variant>

#include "runtime/core/object.h"
#include "runtime/core/waitable.h"

namespace runtime {

class Yield;

/// Work that advances one step at a time, and says after each step what it is waiting for.
class Sequence {
 public:
  virtual ~Sequence() = default;

  /// Runs one step; false when that step was the last.
  virtual bool MoveNext() = 0;
  /// What the latest step yielded. It stays readable after the end.
  virtual const Yield& Current() = 0;
  virtual std::string ToString() const = 0;
  /// Gives the work up for good, so that its scope guards run now and not when the last holder lets go.
  virtual void Abandon() = 0;
};

namespace detail {
class Promise;
struct RunningRoutine;
}  // namespace detail

/// A shared handle to any `Sequence`: the return type of the app's coroutines, and the parameter type that
/// takes a coroutine or a command alike. Nothing runs until somebody starts or steps it.
///
/// A coroutine takes its parameters by value, and is a member or free function, never a capturing lambda.
class [[nodiscard]] Routine {
 public:
  using promise_type = detail::Promise;

  Routine() = default;
  Routine(std::nullptr_t) {}
  template <std::derived_from<Sequence> T>
  Routine(std::shared_ptr<T> sequence) : sequence(std::move(sequence)) {}

  bool MoveNext() const;
  const Yield& Current() const;
  /// Empty for an empty routine.
  std::string ToString() const;
  void Abandon() const;

  /// The sequence as a T (a command, an interface), or null.
  template <class T>
  std::shared_ptr<T> As() const {
    return std::dynamic_pointer_cast<T>(sequence);
  }

  explicit operator bool() const { return sequence != nullptr; }
  bool operator==(const Routine&) const = default;

 private:
  std::shared_ptr<Sequence> sequence;
};

/// A started routine. Yield it to wait for its end. A cloned component's handle is empty.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RunningRoutine> running) : running(std::move(running)) {}
  RoutineHandle(const RoutineHandle& other);
  RoutineHandle(RoutineHandle&&) noexcept = default;
  RoutineHandle& operator=(const RoutineHandle&) = default;
  RoutineHandle& operator=(RoutineHandle&&) noexcept = default;

  /// False as well for an empty handle, and for a routine that ended within its start call.
  bool IsRunning() const;
  /// Ends the routine and the children that it is waiting on. Harmless when it is not running.
  void Stop() const;

 private:
  friend class Scheduler;
  std::weak_ptr<detail::RunningRoutine> running;
};

struct NextFrame {};
/// Resumes after this frame has been drawn.
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
/// Follows the time scale.
struct WaitForSeconds {
  explicit WaitForSeconds(double seconds) : seconds(seconds) {}
  double seconds;
};
struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(double seconds) : seconds(seconds) {}
  double seconds;
};
/// A result for whoever steps the routine. To the scheduler it means `NextFrame`.
struct YieldedValue {
  std::any value;
};

/// What a step is waiting for. A yielded routine or command is run by the scheduler: it starts at once,
/// and what it throws is logged and does not reach the routine that yielded it.
class Yield {
 public:
  Yield() = default;
  Yield(NextFrame) {}
  Yield(WaitForEndOfFrame wait) : what(wait) {}
  Yield(WaitForFixedUpdate wait) : what(wait) {}
  Yield(WaitForSeconds wait) : what(wait) {}
  Yield(WaitForSecondsRealtime wait) : what(wait) {}
  Yield(YieldedValue value) : what(std::move(value)) {}
  Yield(RoutineHandle handle) : what(std::move(handle)) {}
  /// An empty routine costs one frame.
  Yield(Routine child);
  Yield(std::shared_ptr<const Waitable> work);

  template <std::derived_from<Sequence> T>
  Yield(std::shared_ptr<T> child) : Yield(Routine(std::move(child))) {}
  template <std::derived_from<Waitable> T>
  Yield(std::shared_ptr<T> work) : Yield(std::shared_ptr<const Waitable>(std::move(work))) {}

  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&what);
  }
  bool IsNextFrame() const { return GetIf<NextFrame>() != nullptr; }
  /// Empty for `NextFrame`.
  std::string ToString() const;

  /// The object whose member routine yielded this, if any: when it dies, the wait is given up.
  ObjectId Origin() const { return origin; }

 private:
  friend class detail::Promise;

  std::variant<NextFrame, WaitForEndOfFrame, WaitForFixedUpdate, WaitForSeconds, WaitForSecondsRealtime,
               YieldedValue, RoutineHandle, Routine, std::shared_ptr<const Waitable>>
      what;
  ObjectId origin;
};

/// `co_yield StepThrough(child)` steps the child as part of the yielding routine: its yields are passed on
/// as the routine's own, and what it throws is thrown at the `co_yield`. An empty child is skipped.
struct StepThrough {
  explicit StepThrough(Routine child) : child(std::move(child)) {}
  Routine child;
};

namespace detail {

/// The compiler's side of a routine. Its state lies in the `Coroutine`, which outlives the frame.
class Promise {
 public:
  struct StepThroughAwaiter {
    Promise& promise;
    bool await_ready() const noexcept { return !promise.steppedChild; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const;
  };

  Promise() = default;
  /// Chosen for member functions of an Object, and for free functions that take one first, by reference.
  template <class Owner, class... Parameters>
    requires std::derived_from<Owner, Object>
  explicit Promise(Owner& owner, Parameters&...) : owner(&owner) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() const noexcept { return {}; }
  std::suspend_always final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() noexcept { failure = std::current_exception(); }

  std::suspend_always yield_value(Yield value);
  StepThroughAwaiter yield_value(StepThrough step);
  template <class T>
  void await_transform(T&&) = delete;

 private:
  friend class Coroutine;

  void publish(Yield value);

  const Object* owner = nullptr;
  ObjectId ownerId;
  Yield* current = nullptr;
  Routine steppedChild;
  std::exception_ptr failure;
};

}  // namespace detail
}  // namespace runtime
