/*
 * Lets work be stopped or watched from outside. `InterruptableCommand` steps the work in its own
 * body and can be completed early; the supervisors start their command on the executor and check
 * it once a frame. Two of them call `Interrupt`, and the third only logs.
 */
#include "foundation/commands/interruption.h"

#include "foundation/commands/command_util.h"
#include "foundation/commands/decorator_commands.h"

namespace hfi::core::commands {

void InterruptableCommand::Interrupt() {
  if (Completed()) return;
  interrupted = true;
  // Completed is set before the receiver is told, so a receiver that calls `Interrupt` again
  // returns at the check above.
  MarkCompleted();
  if (const auto receiver = interruptable.As<IReceivesInterrupt>()) {
    receiver->Interrupted();
  }
}

ErrorInfo InterruptableCommand::Status() const {
  // An interruption outranks the rest, then comes a caught exception, then the work's own result.
  if (interrupted) return CoreErrors::GENERIC_INTERRUPTION;
  return status.Failed() ? status : StatusOf(interruptable);
}

std::string InterruptableCommand::ToString() const {
  return interruptable ? "[Interruptable] " + interruptable.ToString() : Command::ToString();
}

Routine InterruptableCommand::execute() {
  try {
    co_yield StepThrough(interruptable);
  } catch (...) {
    // Recorded for `Status`, which would otherwise ask the work and could read success, then
    // thrown on so that whoever steps this command still sees it.
    status = {CoreErrors::UNEXPECTED_EXCEPTION, std::current_exception()};
    throw;
  }
}

Routine InterruptingCow::execute() {
  CommandUtil::Execute(toInterrupt);
  // With a limit of 0 the loop below ends at once, so the work gets only the first step it took
  // inside `Execute`.
  const double deadline = Time::UnscaledNow() + interruptAfter;
  while (!toInterrupt->Completed() && Time::UnscaledNow() < deadline) {
    co_yield NextFrame();
  }
  // Also reached when the work ended in time; the call then changes nothing, and the work's result
  // stands.
  toInterrupt->Interrupt();
}

Routine InterruptCommandOnAction::execute() {
  interruptable = WithInterrupt(enumerator);
  CommandUtil::Execute(interruptable);
  while (!interruptable->Completed()) {
    co_yield NextFrame();
    // First asked one frame after the start. It is asked even if the work ended during that frame,
    // and `Interrupt` then has no effect.
    if (shouldInterrupt()) {
      interruptable->Interrupt();
    }
  }
}

Routine TimedWarningCommand::execute() {
  CommandUtil::Execute(command);
  const double deadline = Time::UnscaledNow() + warnAfter;
  bool warned = false;
  while (!command->Completed()) {
    // Checked before each wait, so work that completes before the check sees the deadline passed
    // logs nothing.
    if (!warned && Time::UnscaledNow() >= deadline) {
      Log::Write(asError ? runtime::LogType::Error : runtime::LogType::Warning, message);
      warned = true;
    }
    co_yield NextFrame();
  }
}

std::shared_ptr<InterruptableCommand> WithInterrupt(Routine work) {
  return Make<InterruptableCommand>(std::move(work));
}

Failable InterruptAfter(Routine work, double seconds) {
  auto interruptable = work.As<InterruptableCommand>();
  // Work that is already interruptable is used as it is, so its holder sees the interruption on
  // the same object.
  return Make<InterruptingCow>(interruptable ? interruptable : WithInterrupt(std::move(work)), seconds);
}

Failable WithInterruptOnAction(Routine work, std::function<bool()> shouldInterrupt) {
  return Make<InterruptCommandOnAction>(std::move(work), std::move(shouldInterrupt));
}

std::shared_ptr<Command> WarningAfter(Routine work, double seconds, std::string message, bool asError) {
  return Make<TimedWarningCommand>(std::move(work), seconds, std::move(message), asError);
}

}  // namespace hfi::core::commands
