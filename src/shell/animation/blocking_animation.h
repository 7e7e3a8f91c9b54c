#pragma once

#include <optional>
#include <string>

#include "runtime/vocabulary.h"

namespace runtime {
class Animator;
}

namespace hfi::core::animation {

/// An animation that code waits for. Its clip calls `UnblockAnimation` at the point where the waiter may go
/// on; disabling the component ends the wait too.
class BlockingAnimation : public Component {
 public:
  bool Blocking() const { return blocking; }
  void SetBlocking(bool value) { blocking = value; }
  void BlockAnimation();
  void UnblockAnimation() { blocking = false; }

  bool debugLogWhileBlocking = false;

 protected:
  void OnDisable() override { UnblockAnimation(); }

  /// For the log.
  std::string describe() const;

 private:
  bool blocking = true;
};

/// Sets a bool of the animator on its object, and waits without a limit.
class BoolBlockingAnimation : public BlockingAnimation {
 public:
  const Ref<runtime::Animator>& Animator() const { return animator; }
  /// Applies a value that was set while there was no animator.
  void SetAnimator(Ref<runtime::Animator> value);

  void SetBool(bool on);
  void SetOn() { SetBool(true); }
  void SetOff() { SetBool(false); }
  /// Lasts at least a frame.
  Routine SetAndBlock(bool on);

  std::string boolName = "Visible";

 private:
  void Awake() override;

  Ref<runtime::Animator> animator;
  std::optional<bool> delayedSet;
};

/// Raises a parameter of an animator, by default the one on its object, and waits for a limited time.
class TriggeredBlockingAnimation : public BlockingAnimation {
 public:
  /// The parameter may be a trigger, or a bool, which then stays set.
  void Trigger();
  /// Giving up logs a warning, and leaves `Blocking` set.
  Routine TriggerAndBlock();
  Routine WaitForAnimatorInitialized();

  /// In scaled seconds.
  float maxDuration = 10;
  Ref<runtime::Animator> animator;
  std::string triggerName;

 private:
  void Awake() override { findAnimator(); }
  void findAnimator();
};

}  // namespace hfi::core::animation
