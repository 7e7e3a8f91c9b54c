#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "foundation/commands/command_executor.h"

namespace hfi::core::commands {

class ICommandQueue {
 public:
  virtual ~ICommandQueue() = default;

  /// Whether a command is running or waiting.
  virtual bool Active() const = 0;
  virtual void Enqueue(std::shared_ptr<Command> command) = 0;
  virtual bool Contains(const std::shared_ptr<Command>& command) const = 0;
  /// Drops the waiting commands; the running one goes on.
  virtual void Clear() = 0;
};

/// Implemented by a command that holds others, so that a queue logs it as a tree.
class ICommandTree {
 public:
  virtual ~ICommandTree() = default;
  virtual std::string LogMessage() const = 0;
};

/// Runs commands one at a time. On an idle queue the first step runs inside `Enqueue`, and commands that
/// end at their first step follow one another within a frame.
class CommandQueue : public Component, public ICommandQueue {
 public:
  bool Active() const override;
  void Enqueue(std::shared_ptr<Command> command) override;
  bool Contains(const std::shared_ptr<Command>& command) const override;
  void Clear() override { work->queue.clear(); }

  /// The waiting commands, oldest first.
  const std::deque<std::shared_ptr<Command>>& Queue() const { return work->queue; }
  int Count() const { return static_cast<int>(work->queue.size()); }
  const std::shared_ptr<Command>& CurrentCommand() const { return work->current; }

 protected:
  virtual void awake() {}
  virtual void start() {}
  /// Holds back the next command, never the running one.
  virtual bool getIsDequeuePaused() const { return false; }

 private:
  struct Work {
    std::deque<std::shared_ptr<Command>> queue;
    std::shared_ptr<Command> current;
    /// What a first step taken inside `Enqueue` yielded.
    std::optional<Yield> cachedYield;
  };

  void Awake() final;
  void Start() final;

  Routine serve();
  bool isRunning() const { return work->current && !work->current->Completed(); }
  bool step(Command& command) const;

  Ref<CommandExecutor> executor;
  Transient<Work> work;
};

}  // namespace hfi::core::commands
