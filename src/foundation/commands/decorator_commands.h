#pragma once

#include <functional>

#include "foundation/commands/command.h"

namespace hfi::core::commands {

/// The result of work that reports one; success for any other.
ErrorInfo StatusOf(const Routine& work);

/// Logs what the work throws and reports it as the result; otherwise reports the work's own. What a child
/// throws after the work has yielded it to the scheduler is not caught here.
class ExceptionHandledCommand : public FailableCommand {
 public:
  explicit ExceptionHandledCommand(Routine command) : command(std::move(command)) {}
  std::string ToString() const override;

 private:
  Routine execute() override;

  Routine command;
};

/// Runs a command, then the branch that its result picks. Reads success until the branch has ended, and
/// the branch's result from then on.
class FailableEither : public FailableCommand {
 public:
  using Branch = std::function<Routine()>;

  FailableEither(Failable command, Branch trueCommand, Branch falseCommand)
      : command(std::move(command)),
        trueCommand(std::move(trueCommand)),
        falseCommand(std::move(falseCommand)) {}
  std::string ToString() const override;

 private:
  Routine execute() override;

  Failable command;
  Branch trueCommand;
  Branch falseCommand;
};

/// Does nothing, with a given result.
class FallThroughCommand : public FailableCommand {
 public:
  explicit FallThroughCommand(ErrorInfo result) { status = std::move(result); }

 private:
  Routine execute() override { co_return; }
};

/// Runs work unchanged, and computes the result anew at every read.
class Validator : public FailableCommand {
 public:
  Validator(Routine command, std::function<ErrorInfo()> validate)
      : command(std::move(command)), validate(std::move(validate)) {}
  ErrorInfo Status() const override { return validate(); }

 private:
  Routine execute() override { return command; }

  Routine command;
  std::function<ErrorInfo()> validate;
};

/// Runs work, then the branch that a decision picks.
class Either : public Command {
 public:
  using Branch = std::function<Routine()>;

  Either(Routine command, std::function<bool()> decision, Branch trueCommandGenerator,
         Branch falseCommandGenerator)
      : command(std::move(command)),
        decision(std::move(decision)),
        trueCommandGenerator(std::move(trueCommandGenerator)),
        falseCommandGenerator(std::move(falseCommandGenerator)) {}

 private:
  Routine execute() override;

  Routine command;
  std::function<bool()> decision;
  Branch trueCommandGenerator;
  Branch falseCommandGenerator;
};

}  // namespace hfi::core::commands
