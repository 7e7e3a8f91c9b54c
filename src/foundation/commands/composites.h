#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/commands/command.h"

namespace hfi::core::commands {

/// The parts of a composite: a braced list or any vector of routines or commands.
struct Routines : std::vector<Routine> {
  Routines() = default;
  Routines(std::initializer_list<Routine> parts) : vector(parts) {}
  template <std::convertible_to<Routine> Part>
  Routines(const std::vector<Part>& parts) : vector(parts.begin(), parts.end()) {}
};

/// Runs its parts one after another; each starts in the step in which the one before it ended.
class ExecuteSerial : public Command {
 public:
  explicit ExecuteSerial(Routines commands) : commands(std::move(commands)) {}
  std::string ToString() const override;

 private:
  Routine execute() override;

  Routines commands;
};

/// Starts its parts on the executor and waits for them all. What a part throws is logged and ends that part
/// alone; the parts also go on when this command is stopped.
class ExecuteParallel : public Command {
 public:
  /// `staggerTime` is the pause between two starts, in scaled seconds.
  explicit ExecuteParallel(Routines parts, float staggerTime = 0);
  /// For parts that can be made only when the turn has come.
  explicit ExecuteParallel(std::function<Routines()> makeParts) : makeParts(std::move(makeParts)) {}

  std::string ToString() const override;

 private:
  Routine execute() override;

  std::function<Routines()> makeParts;
  float staggerTime = 0;
  std::optional<std::vector<std::shared_ptr<Command>>> commands;
};

std::shared_ptr<Command> Serial(Routines parts);
std::shared_ptr<Command> Parallel(Routines parts, float staggerTime = 0);
std::shared_ptr<Command> ThenParallel(Routine first, Routines parts);

namespace HigherOrder {

/// Runs one fresh command after another until it is stopped. The commands are expected to wait for
/// something; a long row of instant ones is broken up by frames rather than left to hang the app.
Routine Repeat(std::function<Routine()> generator);

}  // namespace HigherOrder
}  // namespace hfi::core::commands
