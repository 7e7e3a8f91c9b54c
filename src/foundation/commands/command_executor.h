#pragma once

#include <string>

#include "foundation/commands/command.h"

namespace hfi::core::commands {

/// Runs commands as routines of its own, so they last as long as it does: across scene changes.
class CommandExecutor : public Component {
 public:
  /// Both throw when there is none.
  static CommandExecutor& Get();
  static CommandExecutor& Find() { return Get(); }

  /// The first step runs inside this call.
  RoutineHandle Execute(Routine work);

  /// Diagnostic lists, sorted.
  static std::string getPendingCommands();
  static std::string getExecutingCommands();

  bool LogExecutions = false;
};

}  // namespace hfi::core::commands
