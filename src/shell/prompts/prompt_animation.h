#pragma once

#include <set>
#include <string>

#include "data/composition/view_state_data.h"
#include "data/subscriptions/subscriber.h"
#include "shell/animation/blocking_animation.h"
#include "shell/prompts/prompt_behaviour.h"

namespace hfi::core::ui::prompt::behaviours {

/// On a template's top object: opens and closes the prompt with one animation each. Either may be missing.
class PromptAnims : public PromptBehaviourBase {
 public:
  virtual Routine AnimateOpen();
  virtual Routine AnimateClose();
  void Event_AnimatorOpen();
  void Event_AnimatorClose();

  Ref<animation::TriggeredBlockingAnimation> openAnimation;
  Ref<animation::TriggeredBlockingAnimation> closeAnimation;
};

/// On a template's top object: opens and closes the prompt through one bool of an animator.
class VisibilityPromptAnimator : public PromptBehaviourBase {
 public:
  virtual Routine AnimateOpen();
  virtual Routine AnimateClose();
  virtual Routine Animate(bool open);

  Ref<animation::BoolBlockingAnimation> blockingAnimation;
  /// Raised when the animation has ended, and also when there is none.
  Event<> onOpen;
  Event<> onClose;
};

/// Mirrors the flags and triggers of the published data onto the animator of its object.
class AnimationSignalReceiver : public VersionedSubscriber<data::composition::AnimationSignalData> {
 private:
  void start() override;
  void dirtyUpdate() override;

  Ref<runtime::Animator> animator;
  std::set<std::string> currentBools;
  /// The flags that the data raises, gathered in each update.
  std::set<std::string> scratchBools;
};

}  // namespace hfi::core::ui::prompt::behaviours
