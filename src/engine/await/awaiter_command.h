#pragma once

#include <any>
#include <exception>
#include <utility>

#include "engine/await/simple_engine_safe_awaiter.h"
#include "foundation/vocabulary.h"

namespace hfi::core::await {

namespace detail {
/// What a `YieldedValue` holds; nothing for a plain frame; the `Yield` itself for any other wait.
std::any ValueOf(const Yield& yielded);
}  // namespace detail

/// Drives a routine for an awaiter. One frame after the routine's end, the awaiter gets the last value that
/// it yielded; what the routine throws, the awaiter gets at once. The command itself never fails.
template <class T>
class AwaiterCommand : public Command {
 public:
  AwaiterCommand(Routine toAwait, SimpleEngineSafeAwaiter<T> awaiter)
      : toAwait(std::move(toAwait)), awaiter(std::move(awaiter)) {}

 private:
  Routine execute() override {
    T result{};
    std::exception_ptr failure;
    try {
      co_yield StepThrough(toAwait);
      co_yield NextFrame();
      result = convert(detail::ValueOf(toAwait.Current()));
    } catch (...) {
      failure = std::current_exception();
    }
    awaiter.Complete(std::move(result), failure);
  }

  static T convert(const std::any& value) {
    if constexpr (std::same_as<T, std::any>) {
      return value;
    } else {
      if (!value.has_value()) return T{};
      if (const T* typed = std::any_cast<T>(&value)) return *typed;
      throw InvalidCastException("The awaited routine's last value is no " + TypeOf<T>().ShortName() + ".");
    }
  }

  Routine toAwait;
  SimpleEngineSafeAwaiter<T> awaiter;
};

}  // namespace hfi::core::await
