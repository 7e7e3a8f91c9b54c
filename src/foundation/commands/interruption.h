#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/commands/command.h"

// The supervisors here start their work on the executor and only watch it, so the work goes on when its
// supervisor is stopped.
namespace hfi::core::commands {

/// Work that can be stopped from outside.
class IInterruptable {
 public:
  virtual ~IInterruptable() = default;
  virtual void Interrupt() = 0;
  virtual bool Interrupted() const = 0;
};

/// Runs work until it ends or is interrupted. The result is the work's own, what it threw, or
/// `GENERIC_INTERRUPTION`.
class InterruptableCommand : public FailableCommand, public IInterruptable {
 public:
  explicit InterruptableCommand(Routine interruptable) : interruptable(std::move(interruptable)) {}

  /// Completes this command at once and tells the work if it is an `IReceivesInterrupt`. A child that the
  /// work has yielded is not told, and runs to its end. Does nothing once completed.
  void Interrupt() override;
  bool Interrupted() const override { return interrupted; }

  ErrorInfo Status() const override;
  std::string ToString() const override;

 private:
  Routine execute() override;

  Routine interruptable;
  bool interrupted = false;
};

/// A time limit: interrupts the work after some real seconds.
class InterruptingCow : public FailableCommand {
 public:
  InterruptingCow(std::shared_ptr<InterruptableCommand> toInterrupt, double interruptAfter)
      : toInterrupt(std::move(toInterrupt)), interruptAfter(interruptAfter) {}
  ErrorInfo Status() const override { return toInterrupt->Status(); }

 private:
  Routine execute() override;

  std::shared_ptr<InterruptableCommand> toInterrupt;
  double interruptAfter;
};

/// Interrupts the work when a condition turns true. The work always gets its first step.
class InterruptCommandOnAction : public FailableCommand {
 public:
  InterruptCommandOnAction(Routine enumerator, std::function<bool()> shouldInterrupt)
      : enumerator(std::move(enumerator)), shouldInterrupt(std::move(shouldInterrupt)) {}
  ErrorInfo Status() const override { return interruptable ? interruptable->Status() : ErrorInfo::NONE; }

 private:
  Routine execute() override;

  Routine enumerator;
  std::function<bool()> shouldInterrupt;
  std::shared_ptr<InterruptableCommand> interruptable;
};

/// Waits for the work, and logs a message once if that takes longer than some real seconds.
class TimedWarningCommand : public Command {
 public:
  TimedWarningCommand(Routine work, double warnAfter, std::string message, bool asError)
      : command(AsCommand(std::move(work))),
        warnAfter(warnAfter),
        message(std::move(message)),
        asError(asError) {}

 private:
  Routine execute() override;

  std::shared_ptr<Command> command;
  double warnAfter;
  std::string message;
  bool asError;
};

std::shared_ptr<InterruptableCommand> WithInterrupt(Routine work);
Failable InterruptAfter(Routine work, double seconds);
Failable WithInterruptOnAction(Routine work, std::function<bool()> shouldInterrupt);
std::shared_ptr<Command> WarningAfter(Routine work, double seconds, std::string message,
                                      bool asError = false);

}  // namespace hfi::core::commands
