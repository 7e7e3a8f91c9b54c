#pragma once

#include "runtime/vocabulary.h"

namespace runtime {
class Button;
}

namespace shell {

/// What Escape, a phone's back key and a pad's east button do on one screen. Only the screen that has the
/// input focus hears them.
class BackKey : public Component {
 public:
  /// Whether a screen, or an open list, has acted on the key in this frame. Whatever polls the key itself
  /// asks this first.
  static bool WasHandled();

  /// Presses `button` if the screen has one, and else raises `onBack`.
  void Press();

  Ref<runtime::Button> button;
  Event<> onBack;
};

}  // namespace shell
