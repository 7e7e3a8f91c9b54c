#pragma once

#include <functional>
#include <typeinfo>

#include "foundation/commands/command.h"

namespace hfi::core::commands {

/// A plain routine run as a command.
class ExecuteEnumerator : public Command {
 public:
  explicit ExecuteEnumerator(Routine sequence);
  std::string ToString() const override;

 private:
  Routine execute() override;

  Routine context;
};

/// Starts a command on the executor and ends at once, leaving it to run on its own.
class AsyncCommand : public Command {
 public:
  explicit AsyncCommand(std::shared_ptr<Command> command) : command(std::move(command)) {}
  bool AsyncCompleted() const { return command->Completed(); }

 private:
  Routine execute() override;

  std::shared_ptr<Command> command;
};

/// Calls an action in its one step, with a value when one is given.
class AtomicAction : public Command {
 public:
  explicit AtomicAction(std::function<void()> action)
      : callee(&action.target_type()), action(std::move(action)) {}
  /// For an action that wraps another: the text names `callee`, the function that it calls.
  AtomicAction(std::function<void()> action, const std::type_info& callee)
      : callee(&callee), action(std::move(action)) {}
  template <class Action, class Value>
    requires std::invocable<Action&, Value&>
  AtomicAction(Action action, Value value)
      : callee(&typeid(Action)), action(std::bind_front(std::move(action), std::move(value))) {}

  std::string ToString() const override;

 private:
  Routine execute() override;

  /// The action as it was given, before a value was bound to it, so that the text names the caller.
  const std::type_info* callee;
  std::function<void()> action;
};

class Noop : public Command {
 private:
  Routine execute() override { co_return; }
};

}  // namespace hfi::core::commands
