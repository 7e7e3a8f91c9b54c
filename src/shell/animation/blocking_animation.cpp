/*
 * Keeps a blocking flag that routines poll once per frame. Starting an animation sets the flag
 * before touching the animator parameter, and the routine then waits for other code to clear it.
 */
#include "shell/animation/blocking_animation.h"

#include "runtime/animation/animator.h"
#include "runtime/core/format.h"

namespace hfi::core::animation {

using runtime::Format;

void BlockingAnimation::BlockAnimation() {
  // An inactive object gets a warning, but the flag is set all the same.
  if (!sceneObject().ActiveSelf()) {
    Log::Warning("BlockAnimation called on an inactive SceneObject", this);
  }
  blocking = true;
}

std::string BlockingAnimation::describe() const {
  return Format("{0} ({1})", sceneObject().Name(), TypeOf(*this).FullName());
}

void BoolBlockingAnimation::Awake() {
  if (const auto own = GetComponent<runtime::Animator>()) {
    SetAnimator(own);
  }
}

void BoolBlockingAnimation::SetAnimator(Ref<runtime::Animator> value) {
  animator = std::move(value);
  // The exchange empties delayedSet while reading it, so a stored value is applied once. If the
  // new animator is null, SetBool stores the value again.
  if (const std::optional<bool> waiting = std::exchange(delayedSet, std::nullopt)) {
    SetBool(*waiting);
  }
}

void BoolBlockingAnimation::SetBool(bool on) {
  BlockAnimation();
  if (animator) {
    animator->SetBool(boolName, on);
  } else {
    // A later call overwrites this, so only the last value reaches the animator.
    delayedSet = on;
  }
}

Routine BoolBlockingAnimation::SetAndBlock(bool on) {
  SetBool(on);
  while (Blocking()) {
    if (debugLogWhileBlocking) {
      Log::Info(describe() + " is blocking...", this);
    }
    co_yield NextFrame();
  }
}

void TriggeredBlockingAnimation::findAnimator() {
  if (animator) return;
  animator = GetComponent<runtime::Animator>();
}

void TriggeredBlockingAnimation::Trigger() {
  BlockAnimation();
  // Repeats the lookup from Awake in case no animator was found then.
  findAnimator();
  animator->SetBool(triggerName, true);
}

Routine TriggeredBlockingAnimation::TriggerAndBlock() {
  Trigger();
  float elapsed = 0;
  while (Blocking()) {
    // Tested before the frame's time is added: with a maxDuration of 10 and frames of 0.5, elapsed
    // reaches 10.5 before the wait ends.
    if (elapsed > maxDuration) {
      Log::Warning(Format("{0} is has reached its max duration. Breaking out of anim triggered by {1}.",
                          describe(), triggerName),
                   this);
      co_return;
    }
    elapsed += Time::DeltaTime();
    if (debugLogWhileBlocking) {
      Log::Info(Format("{0} is blocking. currentTime: {1}", describe(), elapsed), this);
    }
    co_yield NextFrame();
  }
}

Routine TriggeredBlockingAnimation::WaitForAnimatorInitialized() {
  while (!animator->IsInitialized()) {
    co_yield NextFrame();
  }
}

}  // namespace hfi::core::animation
