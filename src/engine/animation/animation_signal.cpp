#include "engine/animation/animation_signal.h"

#include "runtime/animation/animator.h"

namespace hfi::core::animation {

void AnimationSignal::OnAttached() { sceneObject().GetOrAddComponent<runtime::Animator>(); }

void AnimationSignal::Reset() {
  waiting->clear();
  signals->clear();
}

std::shared_ptr<Command> AnimationSignal::GetWaitForSignal(std::string signal) {
  return commands::AsCommand(waitFor(this, std::move(signal)));
}

RoutineHandle AnimationSignal::WaitForSignal(std::string signal) {
  return CommandUtil::Execute(GetWaitForSignal(std::move(signal)));
}

Routine AnimationSignal::waitFor(Ref<AnimationSignal> signaller, std::string signal) {
  if (!signaller) co_return;

  signaller->waiting->insert(signal);
  const ScopeExit stopWaiting([&] {
    if (signaller) {
      signaller->waiting->erase(signal);
    }
  });
  while (signaller && !signaller->isRaised(signal)) {
    co_yield NextFrame();
  }
}

bool AnimationSignal::isRaised(const std::string& signal) const {
  return signal.empty() ? !signals->empty() : signals->contains(signal);
}

}  // namespace hfi::core::animation
