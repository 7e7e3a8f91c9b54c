#pragma once

#include <memory>
#include <vector>

#include "foundation/commands/command.h"

/// Every command that is alive and not completed, for diagnostics. It keeps none of them alive. Any thread
/// may use it. The lists are newest first.
namespace hfi::core::commands::CommandRegistry {

void NewCommand(const std::shared_ptr<Command>& command);
void PurgeDeadCommands();

std::vector<std::shared_ptr<Command>> GetAllCommands();
std::vector<std::shared_ptr<Command>> GetPendingCommands();
std::vector<std::shared_ptr<Command>> GetRunningCommands();

}  // namespace hfi::core::commands::CommandRegistry
