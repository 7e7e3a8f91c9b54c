#pragma once

#include "runtime/vocabulary.h"

namespace runtime {
class Animator;
}

/// Loads "Main" behind an intro, which stays until the `GameInit` there is `initialized`. The intro's clips
/// call the three public functions.
class IntroLoader : public Component {
 public:
  /// Between these two, the intro is not sent away.
  void waitForSplash() { splashing = true; }
  void splashComplete() { splashing = false; }
  /// At the end of "Out".
  void transitionComplete();

  /// Has the triggers "In" and "Out".
  Ref<runtime::Animator> anim;

 private:
  void Start() override { StartRoutine(play()); }
  Routine play();

  bool splashing = false;
};
