#include "shell/status/spinner.h"

#include "foundation/commands/busy_indicators.h"
#include "runtime/animation/animator.h"

namespace qiv::src::menus {

namespace {

constexpr char kVisible[] = "Visible";

Routine Pause(float seconds) { co_yield WaitForSeconds(seconds); }

}  // namespace

void QivSpinner::ShowBlocking(bool visible) { Animator->SetBool(kVisible, visible); }

void QivSpinner::ShowNonBlocking(bool visible) { NonBlockingAnimator->SetBool(kVisible, visible); }

bool QivSpinner::IsBlocking() const { return Animator && Animator->GetBool(kVisible); }

Routine ShowSpinner::execute() {
  return WithSpinner(Pause(Time), Finder::FindOrThrow<QivSpinner>().AnimatorOf(Type), kVisible);
}

Failable WithSpinner(Routine work, QivSpinner::Type type) {
  auto& spinner = Finder::FindOrThrow<QivSpinner>();
  if (type == QivSpinner::Type::Blocking) {
    spinner.ShowNonBlocking(false);
  }
  return WithSpinner(std::move(work), spinner.AnimatorOf(type), kVisible);
}

Failable WithSpinner(Routine work, Ref<runtime::Animator> animator, std::string parameterName) {
  return hfi::core::commands::WithAnimationParameter(std::move(work), std::move(animator),
                                                     std::move(parameterName), true, 0);
}

}  // namespace qiv::src::menus
