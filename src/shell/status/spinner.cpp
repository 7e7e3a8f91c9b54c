#include "shell/status/spinner.h"

#include "foundation/commands/busy_indicators.h"
#include "foundation/commands/decorator_commands.h"
#include "runtime/animation/animator.h"

namespace qiv::src::menus {

namespace {

constexpr char kVisible[] = "Visible";

Routine Pause(float seconds) { co_yield WaitForSeconds(seconds); }

}  // namespace

/// Stands the blocking sign over one piece of work. The sign keeps the player from acting in the middle of
/// the work, so of work that overlaps only the last to end may take it down.
class BlockingHold : public FailableCommand {
 public:
  BlockingHold(Routine work, QivSpinner& spinner) : work(std::move(work)), spinner(spinner) {}

 private:
  Routine execute() override {
    ++spinner->blockingUsers;
    spinner->ShowBlocking(true);
    const ScopeExit release([this] {
      if (spinner && --spinner->blockingUsers == 0) spinner->ShowBlocking(false);
    });
    co_yield StepThrough(work);
    status = hfi::core::commands::StatusOf(work);
  }

  Routine work;
  Ref<QivSpinner> spinner;
};

void QivSpinner::ShowBlocking(bool visible) { Animator->SetBool(kVisible, visible); }

void QivSpinner::ShowNonBlocking(bool visible) { NonBlockingAnimator->SetBool(kVisible, visible); }

bool QivSpinner::IsBlocking() const { return Animator && Animator->GetBool(kVisible); }

Routine ShowSpinner::execute() {
  return WithSpinner(Pause(Time), Finder::FindOrThrow<QivSpinner>().AnimatorOf(Type), kVisible);
}

Failable WithSpinner(Routine work, QivSpinner::Type type) {
  auto& spinner = Finder::FindOrThrow<QivSpinner>();
  if (type == QivSpinner::Type::NonBlocking) {
    return WithSpinner(std::move(work), spinner.NonBlockingAnimator, kVisible);
  }
  spinner.ShowNonBlocking(false);
  return Make<BlockingHold>(std::move(work), spinner);
}

Failable WithSpinner(Routine work, Ref<runtime::Animator> animator, std::string parameterName) {
  return hfi::core::commands::WithAnimationParameter(std::move(work), std::move(animator),
                                                     std::move(parameterName), true, 0);
}

}  // namespace qiv::src::menus
