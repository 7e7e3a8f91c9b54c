#pragma once

#include <memory>
#include <string>

#include "foundation/error_info.h"
#include "runtime/vocabulary.h"

namespace hfi::core::commands {

/// Work that may span frames, and runs once. Make one with `Make`; then yield it, start it with
/// `CommandUtil::Execute`, or hand it to anything that takes a `Routine`.
class Command : public Object, public runtime::Sequence, public std::enable_shared_from_this<Command> {
 public:
  Command() = default;
  Command(const Command&) = delete;

  bool Started() const { return started; }
  /// Set when the body has ended or thrown, or by `MarkCompleted`. A command that was stopped half way
  /// never completes.
  bool Completed() const { return completed; }
  /// The body is never stepped again.
  void MarkCompleted() { completed = true; }

  bool MoveNext() final;
  const Yield& Current() final;
  void Abandon() final;
  std::string ToString() const override;

 protected:
  /// The body. It is asked for at the first step.
  virtual Routine execute() = 0;

 private:
  Routine context;
  bool started = false;
  bool completed = false;
  bool errorAlreadyThrown = false;
};

/// Implemented by every command that reports a result.
class IFailable {
 public:
  virtual ~IFailable() = default;
  virtual ErrorInfo Status() const = 0;
};

/// The usual command with a result: its body assigns `status`, which reads success until then.
class FailableCommand : public Command, public IFailable {
 public:
  ErrorInfo Status() const override { return status; }

 protected:
  ErrorInfo status;
};

using Failable = std::shared_ptr<FailableCommand>;

/// Implemented by work that must stop something of its own when the wrapper around it is interrupted.
class IReceivesInterrupt {
 public:
  virtual ~IReceivesInterrupt() = default;
  virtual void Interrupted() = 0;
};

namespace detail {
/// Takes ownership, and enters the command in the registry.
std::shared_ptr<Command> Adopt(std::unique_ptr<Command> command);
}  // namespace detail

/// The only way to make a command: it lists the command in the registry, and ends its body before its
/// members go, so that the body's scope guards may use them.
template <std::derived_from<Command> T, class... Arguments>
std::shared_ptr<T> Make(Arguments&&... arguments) {
  std::unique_ptr<Command> command(new T(std::forward<Arguments>(arguments)...));
  return std::static_pointer_cast<T>(detail::Adopt(std::move(command)));
}

/// The sequence itself when it is a command, else a new `ExecuteEnumerator` around it.
std::shared_ptr<Command> AsCommand(Routine sequence);

}  // namespace hfi::core::commands
