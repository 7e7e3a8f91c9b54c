/*
 * Plays the opening and closing of prompt templates as routines that end with their animation, and
 * passes published flags and triggers on to an animator. The prompter steps through the routines
 * itself; the `Event_` methods start the same ones without waiting for them.
 */
#include "shell/prompts/prompt_animation.h"

#include "foundation/vocabulary.h"
#include "runtime/animation/animator.h"

namespace hfi::core::ui::prompt::behaviours {

namespace {

/// Ends at once without an animation.
Routine play(Ref<animation::TriggeredBlockingAnimation> animation) {
  if (!animation) co_return;
  co_yield StepThrough(animation->TriggerAndBlock());
}

}  // namespace

Routine PromptAnims::AnimateOpen() { return play(openAnimation); }

Routine PromptAnims::AnimateClose() { return play(closeAnimation); }

void PromptAnims::Event_AnimatorOpen() { CommandUtil::Execute(AnimateOpen()); }

void PromptAnims::Event_AnimatorClose() { CommandUtil::Execute(AnimateClose()); }

Routine VisibilityPromptAnimator::AnimateOpen() {
  co_yield StepThrough(Animate(true));
  onOpen.Invoke();
}

Routine VisibilityPromptAnimator::AnimateClose() {
  co_yield StepThrough(Animate(false));
  onClose.Invoke();
}

Routine VisibilityPromptAnimator::Animate(bool open) {
  if (!blockingAnimation) co_return;
  co_yield StepThrough(blockingAnimation->SetAndBlock(open));
}

void AnimationSignalReceiver::start() { animator = GetComponent<runtime::Animator>(); }

// Touches only the flags that differ from the last update. With {A, B} raised before and {B, C}
// now, C is set, A is cleared and B is left alone.
void AnimationSignalReceiver::dirtyUpdate() {
  scratchBools.clear();
  for (const std::string& name : Model()->SetBools()) {
    scratchBools.insert(name);
    if (!currentBools.contains(name)) {
      animator->SetBool(name, true);
    }
  }
  for (const std::string& name : currentBools) {
    if (!scratchBools.contains(name)) {
      animator->SetBool(name, false);
    }
  }
  // The new set becomes the one to compare with next time; the old one is reused and cleared at
  // the start of the next update.
  std::swap(currentBools, scratchBools);

  // Consuming counts as a change, which would bring this back in every frame.
  if (Model()->PendingTriggers().Count() == 0) return;
  for (const std::string& name : Model()->PendingTriggers()) {
    animator->SetTrigger(name);
  }
  // Consumed once all have been passed on, so that the next update does not fire them again.
  Model()->ConsumeTriggers();
}

}  // namespace hfi::core::ui::prompt::behaviours
