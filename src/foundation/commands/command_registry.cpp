/*
 * Keeps weak pointers to commands in one locked list and builds the diagnostic lists from it.
 * `GetAllCommands` does the main work: it drops dead and completed entries from the stored list
 * and returns the rest. The pending and running lists filter that result, and a purge is the same
 * call with the result thrown away.
 */
#include "foundation/commands/command_registry.h"

#include <algorithm>
#include <mutex>

namespace hfi::core::commands::CommandRegistry {
namespace {

struct Registry {
  std::recursive_mutex mutex;
  std::vector<std::weak_ptr<Command>> runningCommands;
};

std::vector<std::shared_ptr<Command>> commandsWithStarted(bool started) {
  auto commands = GetAllCommands();
  std::erase_if(commands, [started](const auto& command) { return command->Started() != started; });
  return commands;
}

}  // namespace

void NewCommand(const std::shared_ptr<Command>& command) {
  auto& [mutex, runningCommands] = Static<Registry>();
  const std::scoped_lock lock(mutex);
  // Pruning in place of growing bounds the list even when nobody purges it.
  if (runningCommands.size() == runningCommands.capacity()) {
    // Reached only when the next push would reallocate. If 3 of 8 entries are alive, the reserve
    // asks for 6 and the capacity of 8 stays; if all 8 are alive, it asks for 16.
    std::erase_if(runningCommands, [](const auto& entry) { return entry.expired(); });
    runningCommands.reserve(2 * runningCommands.size());
  }
  runningCommands.push_back(command);
}

void PurgeDeadCommands() { GetAllCommands(); }

std::vector<std::shared_ptr<Command>> GetAllCommands() {
  auto& [mutex, runningCommands] = Static<Registry>();
  const std::scoped_lock lock(mutex);

  std::vector<std::shared_ptr<Command>> commands;
  for (const auto& entry : runningCommands) {
    // `lock` gives a strong pointer, so the command cannot die between this check and its use by
    // the caller.
    if (auto command = entry.lock(); command && !command->Completed()) commands.push_back(std::move(command));
  }
  // Stored before the reversal, so the list stays oldest first and `NewCommand` can append.
  runningCommands.assign(commands.begin(), commands.end());
  std::ranges::reverse(commands);
  return commands;
}

std::vector<std::shared_ptr<Command>> GetPendingCommands() { return commandsWithStarted(false); }

std::vector<std::shared_ptr<Command>> GetRunningCommands() { return commandsWithStarted(true); }

}  // namespace hfi::core::commands::CommandRegistry
