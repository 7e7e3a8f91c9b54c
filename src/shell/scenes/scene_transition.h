#pragma once

#include <memory>

#include "foundation/vocabulary.h"

namespace amber {
class WickerView;
}

/// Draws the curtain behind which scenes change.
class SceneTransitionManager : public Component {
 public:
  /// Ends when the curtain has stopped moving; at once when it already rests that way.
  Routine Transition(bool visible);
  /// Whether the curtain is closed or closing.
  bool IsInTransition() const;

  /// Has the bool "Visible", and raises the signal "Unblock" at the end of each move.
  Ref<amber::WickerView> curtain;

 private:
  int movesAwaited = 0;
};

/// Fades by the scene's `SceneTransitionManager`. Without one they end at once, and the screen counts as
/// black.
namespace AmberCameraFade {

std::shared_ptr<Command> GetFadeToBlack();
std::shared_ptr<Command> GetFadeFromBlack();
bool IsBlack();
/// The curtain outlives scene changes, so there is nothing to restore after one.
inline void JumpToBlack() {}

}  // namespace AmberCameraFade
