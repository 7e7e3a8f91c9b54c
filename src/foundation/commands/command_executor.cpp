/*
 * Turns any routine into a command and runs it on the executor component, and renders the
 * registry's pending and running commands as sorted text.
 */
#include "foundation/commands/command_executor.h"

#include <set>

#include "foundation/commands/command_registry.h"
#include "foundation/lookup/finder.h"

namespace hfi::core::commands {
namespace {

std::string listUnder(std::string heading, const std::vector<std::shared_ptr<Command>>& commands) {
  if (commands.empty()) return heading + "Empty";

  // A multiset sorts the texts and keeps duplicates, so two commands with equal texts give two
  // entries.
  std::multiset<std::string> texts;
  for (const auto& command : commands) {
    texts.insert(command->ToString());
  }
  for (const std::string& text : texts) {
    heading += "\n\n" + text;
  }
  return heading;
}

}  // namespace

CommandExecutor& CommandExecutor::Get() { return Finder::FindOrThrow<CommandExecutor>(); }

RoutineHandle CommandExecutor::Execute(Routine work) {
  const std::shared_ptr<Command> command = AsCommand(std::move(work));
  // The log line must come before the start, because the first step runs inside `StartRoutine` and
  // may write to the log itself.
  if (LogExecutions) Log::Info("Executing: " + command->ToString());
  return StartRoutine(command);
}

std::string CommandExecutor::getPendingCommands() {
  return listUnder("Pending Commands:", CommandRegistry::GetPendingCommands());
}

std::string CommandExecutor::getExecutingCommands() {
  return listUnder("Running Commands:", CommandRegistry::GetRunningCommands());
}

}  // namespace hfi::core::commands
