#pragma once

#include "foundation/commands/command.h"

namespace hfi::core::commands {

/// Runs work while nothing can be selected and no input action fires; pointers are not stopped. Without a
/// context manager on the current event system, the work is skipped.
class WithBlockingInputContext : public Command {
 public:
  explicit WithBlockingInputContext(Routine innerCommand)
      : innerCommand(AsCommand(std::move(innerCommand))) {}

 private:
  Routine execute() override;

  std::shared_ptr<Command> innerCommand;
};

namespace DecoratorExtensions {

inline std::shared_ptr<Command> WithBlockingInputContext(Routine innerCommand) {
  return Make<commands::WithBlockingInputContext>(std::move(innerCommand));
}

}  // namespace DecoratorExtensions
}  // namespace hfi::core::commands
