/*
 * Adapts a routine, another command and a plain function to the command interface. Only the
 * routine is stepped to its end; the other two bodies finish within their first step.
 */
#include "foundation/commands/small_commands.h"

#include "foundation/commands/command_util.h"

namespace hfi::core::commands {

ExecuteEnumerator::ExecuteEnumerator(Routine sequence) : context(std::move(sequence)) {
  if (!context) throw ArgumentException("There is no sequence to execute.");
}

std::string ExecuteEnumerator::ToString() const { return "ExecuteEnumerator for: " + context.ToString(); }

Routine ExecuteEnumerator::execute() {
  co_yield StepThrough(context);
  // Drops the finished routine, so a later ToString has no sequence left to name.
  context = nullptr;
}

Routine AsyncCommand::execute() {
  CommandUtil::Execute(command);
  co_return;
}

std::string AtomicAction::ToString() const {
  return "AtomicAction: " + ::commands::util::CommandUtil::DescribeCallback(*callee);
}

Routine AtomicAction::execute() {
  action();
  co_return;
}

}  // namespace hfi::core::commands
