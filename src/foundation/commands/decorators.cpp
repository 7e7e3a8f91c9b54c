/*
 * Builds chains by wrapping work in the decorator commands. `OnSuccess` and `OnFailure` first add
 * exception handling, so a throw that it catches becomes a failed status and picks the failure
 * branch.
 */
#include "foundation/commands/decorators.h"

namespace hfi::core::commands {

Routine detail::RunInTurn(Routine first, std::function<Routine()> makeSecond) {
  co_yield StepThrough(std::move(first));
  // The maker is called after the first part has ended, so it can read that part's result.
  co_yield StepThrough(makeSecond());
}

Failable detail::AlwaysSucceeding(Routine work) {
  return Make<Validator>(std::move(work), [] { return ErrorInfo::NONE; });
}

Failable detail::OnSuccess(Routine command, std::function<Routine()> makeBranch) {
  const Failable safe = WithExceptionHandling(std::move(command));
  // `FailableEither` ends with the status of its branch, so the failure branch is a command that
  // does nothing but carry the original failure on.
  return Make<FailableEither>(safe, std::move(makeBranch),
                              [safe] { return Make<FallThroughCommand>(safe->Status()); });
}

Failable detail::OnFailure(Routine command, std::function<Routine(const ErrorInfo&)> makeBranch) {
  const Failable safe = WithExceptionHandling(std::move(command));
  return Make<FailableEither>(
      safe, [] { return Make<FallThroughCommand>(ErrorInfo::NONE); },
      [safe, makeBranch] { return makeBranch(safe->Status()); });
}

Failable WithExceptionHandling(Routine work) { return Make<ExceptionHandledCommand>(std::move(work)); }

Routine ThenLog(Routine work, std::string message, bool loggingEnabled) {
  if (!loggingEnabled) return work;
  return Then(std::move(work), [message] { Log::Info(message); });
}

Failable ThenMaybeLog(Failable command, std::string message, bool loggingEnabled) {
  if (!loggingEnabled) return command;
  // The chain with the log step is a plain routine without a status, so the validator reads the
  // result back from the original command.
  return Validate(ThenLog(command, std::move(message)), [command] { return command->Status(); });
}

std::shared_ptr<AsyncCommand> AsAsync(Routine work) { return Make<AsyncCommand>(AsCommand(std::move(work))); }

}  // namespace hfi::core::commands
