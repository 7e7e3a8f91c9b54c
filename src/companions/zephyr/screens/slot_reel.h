#pragma once

#include <vector>

#include "foundation/vocabulary.h"
#include "runtime/animation/tween.h"

namespace runtime {
class CanvasGroup;
class RectTransform;
}  // namespace runtime

namespace zephyr {

/// Spins a ring of cells past the middle of a window and stops with one of them there. It moves the cells
/// and never what they show, so whatever the screen put into them is what the table sees at the end.
class ZephyrSlotReel : public Component {
 public:
  /// The ring, in order. At rest the cells are `pitch` apart, with `restingCell` in the middle.
  std::vector<Ref<runtime::RectTransform>> cells;
  int restingCell = 0;
  float pitch = 132;
  /// Whole turns of the ring before it stops.
  int turns = 2;
  float seconds = 1.8F;
  /// Fades in once the reel has stopped.
  Ref<runtime::CanvasGroup> reveal;

  bool Spinning() const { return spin.IsActive(); }
  /// Stops the ring at once where it was going to stop, and shows what it reveals. False when it had
  /// stopped already.
  bool Settle();

 private:
  void Start() override;
  /// Places the ring `travel` units short of where it stops.
  void place(float travel) const;
  void land();

  runtime::Tween spin;
};

}  // namespace zephyr
