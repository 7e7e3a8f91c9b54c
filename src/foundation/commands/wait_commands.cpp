/*
 * Commands that let time or a condition pass by yielding one frame at a time. Each loop tests
 * before it yields, and the clock is read inside execute, so time spent between construction and
 * start does not count. The two factories at the end hide their classes.
 */
#include "foundation/commands/wait_commands.h"

#include "foundation/commands/command_util.h"
#include "runtime/core/format.h"

namespace hfi::core::commands {

using ::commands::util::CommandUtil::DescribeCallback;

// A command is listed in reports under its class's name, which here is also that of its factory.
namespace made {
namespace {

class WaitFor : public Command {
 public:
  explicit WaitFor(std::shared_ptr<const Command> awaited) : awaited(std::move(awaited)) {}

 private:
  Routine execute() override {
    while (!awaited->Completed()) {
      co_yield NextFrame();
    }
  }

  std::shared_ptr<const Command> awaited;
};

class DelayFor : public Command {
 public:
  DelayFor(Routine delayed, double delayedFor) : delayed(std::move(delayed)), delayedFor(delayedFor) {}

 private:
  Routine execute() override {
    // Fixed at the first step: a command made at 5 s but started at 20 s with a delay of 3 is due
    // at 23.
    const double due = Time::Now() + delayedFor;
    while (Time::Now() < due) {
      co_yield NextFrame();
    }
    co_yield StepThrough(delayed);
  }

  Routine delayed;
  double delayedFor;
};

}  // namespace
}  // namespace made

std::string Wait::ToString() const {
  return runtime::Format("{0} : {1}", Command::ToString(), static_cast<float>(remaining()));
}

Routine Wait::execute() {
  start = Time::UnscaledNow();
  while (remaining() > 0) {
    co_yield NextFrame();
  }
}

// Before the start the field `start` is still 0 and means nothing, so the full span is returned;
// ToString can thus be called at any time.
double Wait::remaining() const { return Started() ? seconds - (Time::UnscaledNow() - start) : seconds; }

std::string Until::ToString() const { return "Until: " + DescribeCallback(condition.target_type()); }

Routine Until::execute() { return WaitUntil(condition); }

std::string While::ToString() const { return "While: " + DescribeCallback(condition.target_type()); }

Routine While::execute() { return WaitWhile(condition); }

Routine InverseLerpOverTime::execute() {
  const double start = getTime();
  // A copy, so changing DurationSecs during the run has no effect on it.
  const double duration = DurationSecs;
  onTick(0);
  // `now` is read before the yield and reported after it. With start 10, duration 2 and frames at
  // 10, 10.5 and 11, the reports are 0, then 0 at 10.5 and 0.25 at 11. A duration of 0 gives the
  // single report above.
  for (double now = getTime(); now < start + duration; now = getTime()) {
    co_yield NextFrame();
    onTick(runtime::InverseLerp(0, static_cast<float>(duration), static_cast<float>(now - start)));
  }
}

std::shared_ptr<Command> WaitFor(std::shared_ptr<const Command> awaited) {
  if (!awaited) throw ArgumentException("There is no command to wait for.");
  return Make<made::WaitFor>(std::move(awaited));
}

std::shared_ptr<Command> DelayFor(Routine delayed, double delay) {
  if (delay > 0) return Make<made::DelayFor>(std::move(delayed), delay);
  return AsCommand(std::move(delayed));
}

}  // namespace hfi::core::commands
