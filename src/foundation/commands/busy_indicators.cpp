/*
 * Wraps work in commands that show an indicator while it runs. Each puts its clean-up in a scope
 * guard inside its own coroutine, so the indicator is reset when the work ends, throws, or is
 * dropped halfway. One command steps the work itself so that it can check the time between steps;
 * the other hands it to StepThrough and then waits out any remaining time.
 */
#include "foundation/commands/busy_indicators.h"

#include "foundation/commands/decorator_commands.h"
#include "runtime/animation/animator.h"

namespace hfi::core::commands {

using runtime::Animator;

// A command is listed in reports under its class's name, which here is also that of its factory.
namespace made {
namespace {

class WithActivatedObject : public Command {
 public:
  WithActivatedObject(Routine command, Ref<SceneObject> spinner, double after)
      : command(std::move(command)), spinner(std::move(spinner)), after(after) {}

 private:
  Routine execute() override {
    const double start = Time::Now();
    // Set up before the first step, so that a throw there is covered too. The work is abandoned
    // before the spinner is hidden.
    const ScopeExit hide([this] {
      command.Abandon();
      show(false);
    });
    while (command.MoveNext()) {
      // Checked only after a step that leaves more to do, so work that ends in its first step
      // never shows the spinner. With a start of 10 and a delay of 2, it appears at the first such
      // step after 12.
      if (Time::Now() - start > after) {
        show(true);
      }
      co_yield command.Current();
    }
  }

  void show(bool shown) const {
    // The work goes on without an indicator if there is no spinner.
    if (spinner) {
      spinner->SetActive(shown);
    }
  }

  Routine command;
  Ref<SceneObject> spinner;
  double after;
};

class WithAnimationParameter : public FailableCommand {
 public:
  WithAnimationParameter(Routine command, Ref<Animator> animator, std::string parameter, bool state,
                         int minimumAnimationDuration)
      : command(std::move(command)),
        animator(std::move(animator)),
        parameter(std::move(parameter)),
        state(state),
        minimumAnimationDuration(minimumAnimationDuration) {}

 private:
  Routine execute() override {
    set(state);
    // Leaves the parameter at the opposite of the state, whatever it held before.
    const ScopeExit reset([this] { set(!state); });
    // The minimum counts from the start and is not added to the work: with 2 seconds, work of 0.5
    // waits another 1.5, and work of 3 waits no longer.
    const double earliestEnd = Time::Now() + minimumAnimationDuration;

    co_yield StepThrough(command);
    if (Time::Now() < earliestEnd) {
      co_yield WaitForSeconds(earliestEnd - Time::Now());
    }
    // Taken over after the wait; a throw from the work skips this line.
    status = StatusOf(command);
  }

  void set(bool value) const {
    if (animator) {
      animator->SetBool(parameter, value);
    }
  }

  Routine command;
  Ref<Animator> animator;
  std::string parameter;
  bool state;
  int minimumAnimationDuration;
};

}  // namespace
}  // namespace made

std::shared_ptr<Command> WithActivatedObject(Routine work, Ref<SceneObject> spinner, double after) {
  return Make<made::WithActivatedObject>(std::move(work), std::move(spinner), after);
}

Failable WithAnimationParameter(Routine work, Ref<Animator> animator, std::string parameterName, bool state,
                                int minDuration) {
  return Make<made::WithAnimationParameter>(std::move(work), std::move(animator), std::move(parameterName),
                                            state, minDuration);
}

}  // namespace hfi::core::commands
