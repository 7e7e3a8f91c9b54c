#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/commands/command.h"

// A wait that is already over ends at its first step, and so costs no frame.
namespace hfi::core::commands {

/// Waits real seconds, whatever the time scale. Always succeeds.
class Wait : public FailableCommand {
 public:
  explicit Wait(double seconds) : seconds(seconds) {}
  std::string ToString() const override;

 private:
  Routine execute() override;
  double remaining() const;

  double seconds;
  double start = 0;
};

/// Asks once per frame until the condition is true.
class Until : public Command {
 public:
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::string ToString() const override;

 private:
  Routine execute() override;

  std::function<bool()> condition;
};

/// Asks once per frame until the condition is false.
class While : public Command {
 public:
  explicit While(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::string ToString() const override;

 private:
  Routine execute() override;

  std::function<bool()> condition;
};

/// Reports how much of a time span has passed, once per frame. The report starts at 0 and trails the clock
/// by one step, so it never reaches 1: whoever animates with it sets the end state afterwards.
class InverseLerpOverTime : public Command {
 public:
  using Tick = std::function<void(float progress)>;

  /// Follows the time scale.
  InverseLerpOverTime(double durationSecs, Tick onTick)
      : InverseLerpOverTime(durationSecs, Time::Now, std::move(onTick)) {}
  InverseLerpOverTime(double durationSecs, std::function<double()> getTime, Tick onTick)
      : DurationSecs(durationSecs), getTime(std::move(getTime)), onTick(std::move(onTick)) {}

  double DurationSecs;

 private:
  Routine execute() override;

  std::function<double()> getTime;
  Tick onTick;
};

/// Ends once a command, which somebody else has to run, is completed.
std::shared_ptr<Command> WaitFor(std::shared_ptr<const Command> awaited);

/// Runs the work after `delay` scaled seconds. Without a positive delay this is just `AsCommand`.
std::shared_ptr<Command> DelayFor(Routine delayed, double delay);

}  // namespace hfi::core::commands
