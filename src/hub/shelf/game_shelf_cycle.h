#pragma once

#include "hub/shelf/shelf_cameras.h"
#include "input/gestures/touch_swipe_handler.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/widgets/toggle.h"

namespace ldg::ui::shelf {

/// The share of the screen's height from which a press that moves is a swipe, and no longer a tap.
inline constexpr float kSwipeDistance = 0.12F;

/// Steps from shelf to shelf by their toggles, and keeps the toggle of the live shelf on.
class GameShelfCycle : public Component {
 public:
  using SwipeDirection = hfi::core::input::TouchSwipeHandler::SwipeDirection;

  struct ShelfToggle {
    shelf::Shelf Shelf;
    Ref<runtime::Toggle> Toggle;
  };

  /// The wall follows the finger: a swipe up brings the shelf below.
  void Event_DoPan(SwipeDirection swipeDirection);

  /// From the top shelf down.
  std::vector<ShelfToggle> m_ShelfToggles;
  /// Optional. Gets the trigger "TopBump" or "BottomBump" for a swipe past either end.
  Ref<runtime::Animator> cameraBumpAnimator;
  /// Of the toggle that is switched on at the start.
  int index = 0;

 private:
  void Start() override;
  void Update() override;

  Ref<ShelfVirtualCameraController> vCamController;
};

}  // namespace ldg::ui::shelf
