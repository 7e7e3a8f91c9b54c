/*
 * Bodies of commands that step other work inside their own, then take a result from it or choose a
 * branch.
 */
#include "foundation/commands/decorator_commands.h"

namespace hfi::core::commands {

ErrorInfo StatusOf(const Routine& work) {
  const auto failable = work.As<IFailable>();
  return failable ? failable->Status() : ErrorInfo::NONE;
}

std::string ExceptionHandledCommand::ToString() const {
  return "[ExceptionHandledCommand:" + command.ToString() + "]";
}

Routine ExceptionHandledCommand::execute() {
  try {
    co_yield StepThrough(command);
  } catch (...) {
    Log::Exception(std::current_exception());
    // The handler must return after this, or the assignment below it would replace the exception
    // with the work's own status.
    status = {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
    co_return;
  }
  status = StatusOf(command);
}

std::string FailableEither::ToString() const { return "FailableEither: " + command->ToString(); }

Routine FailableEither::execute() {
  co_yield StepThrough(command);
  // The branch is made only now, when the first result is final, and is kept in a local because
  // its status is read after it has ended.
  const Routine branch = command->Status().Succeeded() ? trueCommand() : falseCommand();
  co_yield StepThrough(branch);
  status = StatusOf(branch);
}

Routine Either::execute() {
  co_yield StepThrough(command);
  co_yield StepThrough(decision() ? trueCommandGenerator() : falseCommandGenerator());
}

}  // namespace hfi::core::commands
