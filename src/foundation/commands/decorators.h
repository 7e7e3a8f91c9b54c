#pragma once

// Decorators chain work without a new command class. Each part starts in the step in which the one before
// it ended, so a chain of instant parts costs no frame.
//
// A later part is any of: a routine or command; a callback; a function that makes a routine or command when
// its turn comes. Callbacks, functions and conditions take no argument, or the finished first part (after
// `OrElse`, its `ErrorInfo`). What a lambda captures must outlive the chain: for one started on the
// executor, capture `Ref`s and shared pointers, not `this`.

#include <functional>
#include <string>
#include <type_traits>

#include "foundation/commands/decorator_commands.h"
#include "foundation/commands/small_commands.h"

namespace hfi::core::commands {

template <class T>
concept FailableWork =
    std::convertible_to<T, Routine> && std::derived_from<typename T::element_type, IFailable>;

namespace detail {

/// Calls `function` with the first part itself, with the command that it points to, or with nothing.
template <class Function, class Argument>
auto CallWith(Function& function, const Argument& argument) {
  if constexpr (std::invocable<Function&>) {
    return function();
  } else if constexpr (std::invocable<Function&, const Argument&>) {
    return function(argument);
  } else {
    return function(*argument);
  }
}

/// A function that gives the routine or command for `part`, whichever form it has.
template <class Part, class Argument>
auto MakerOf(Part part, Argument argument) {
  if constexpr (std::convertible_to<Part, Routine>) {
    return [part] { return part; };
  } else if constexpr (std::is_void_v<decltype(CallWith(part, argument))>) {
    return [part, argument] {
      return Make<AtomicAction>([=]() mutable { CallWith(part, argument); }, typeid(Part));
    };
  } else {
    return [part, argument]() mutable { return CallWith(part, argument); };
  }
}

Routine RunInTurn(Routine first, std::function<Routine()> makeSecond);
Failable AlwaysSucceeding(Routine work);
Failable OnSuccess(Routine command, std::function<Routine()> makeBranch);
Failable OnFailure(Routine command, std::function<Routine(const ErrorInfo&)> makeBranch);

}  // namespace detail

template <class First, class Part>
Routine Then(First command, Part then) {
  return detail::RunInTurn(command, detail::MakerOf(std::move(then), command));
}

template <class First, class Condition, class IfTrue, class IfFalse>
std::shared_ptr<Command> ThenEither(First command, Condition condition, IfTrue ifTrue, IfFalse ifFalse) {
  return Make<Either>(
      command, [=]() mutable -> bool { return detail::CallWith(condition, command); },
      detail::MakerOf(std::move(ifTrue), command), detail::MakerOf(std::move(ifFalse), command));
}

/// The second part runs only when the condition holds once the first has ended.
template <class First, class Condition, class Part>
Routine Then(First command, Condition condition, Part then) {
  return ThenEither(std::move(command), std::move(condition), std::move(then), Routine());
}

Failable WithExceptionHandling(Routine work);

/// Runs `then` only when the command succeeds; a failure or an exception of the command is the result.
/// After a success the result is that of `then` when its static type is failable, and else success: pass a
/// command as a `Routine` to ignore its result.
template <FailableWork First, class Part>
Failable ThenMaybe(First command, Part then) {
  auto make = detail::MakerOf(std::move(then), command);
  if constexpr (FailableWork<decltype(make())>) {
    return detail::OnSuccess(command, std::move(make));
  } else {
    return detail::OnSuccess(command, [make]() mutable { return detail::AlwaysSucceeding(make()); });
  }
}

/// Runs `recovery` only when the command fails or throws. The result is success even when the recovery
/// fails, except that a function which makes a failable command passes on that command's result.
template <FailableWork First, class Part>
Failable OrElse(First command, Part recovery) {
  return detail::OnFailure(command, [recovery](const ErrorInfo& failure) -> Routine {
    auto branch = detail::MakerOf(recovery, failure)();
    if constexpr (!std::convertible_to<Part, Routine> && FailableWork<decltype(branch)>) {
      return branch;
    } else {
      return detail::AlwaysSucceeding(branch);
    }
  });
}

template <FailableWork First>
Failable OrHandleError(First command, std::shared_ptr<errorInfo::IHandleErrorInfo> handler) {
  return OrElse(std::move(command), [handler](const ErrorInfo& failure) { handler->Handle(failure); });
}

/// Gives any work a result, computed by `validate` at every read.
template <class First, class Validation>
Failable Validate(First command, Validation validate) {
  return Make<Validator>(command, [=]() mutable -> ErrorInfo { return detail::CallWith(validate, command); });
}

/// The same, but the command's own failure comes first.
template <FailableWork First, class Validation>
Failable AndValidate(First command, Validation validate) {
  return Validate(command, [=]() mutable -> ErrorInfo {
    const ErrorInfo own = command->Status();
    return own.Failed() ? own : ErrorInfo(detail::CallWith(validate, command));
  });
}

/// With logging off these return the work itself.
Routine ThenLog(Routine work, std::string message, bool loggingEnabled = true);
Failable ThenMaybeLog(Failable command, std::string message, bool loggingEnabled = true);

/// A command that starts the work on the executor and does not wait for it.
std::shared_ptr<AsyncCommand> AsAsync(Routine work);

}  // namespace hfi::core::commands
