#pragma once

#include <limits>

#include "foundation/commands/command.h"
#include "input/context/input_context.h"

namespace hfi::core::commands {

/// Runs work while nothing can be selected and no input action fires; pointers are not stopped. Without a
/// context manager on the current event system, the work is skipped.
class WithBlockingInputContext : public Command {
 public:
  explicit WithBlockingInputContext(Routine innerCommand)
      : BlockingContext(
            input::context::InputContext::GetBlockingInputContext(std::numeric_limits<int>::max())),
        innerCommand(AsCommand(std::move(innerCommand))) {}

  /// On the stack while the work runs: above every layer, so that what the work opens stays beneath it.
  const input::context::InputContextPtr BlockingContext;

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
