#pragma once

#include <optional>

#include "runtime/vocabulary.h"

namespace hfi::core::input {

/// Marks an interface object on which a swipe may start.
class TouchSwipeRaycastTarget : public Component {};

/// Reports vertical swipes, however slow, that start on empty screen or over a `TouchSwipeRaycastTarget`. It
/// follows the fingers, and the left mouse button unless the device is made for touch.
class TouchSwipeHandler : public Component {
 public:
  enum class SwipeDirection { None = 0, Up = 1, Down = 2 };
  using EngineEventSwipeDirection = Event<SwipeDirection>;

  EngineEventSwipeDirection onSwipe;
  /// As a fraction of the screen's height.
  float minSwipeDistance = 0.2F;

 private:
  void Update() override;
  void followTouches();
  void followMouse();
  void checkForSwipe(Vector2 end);

  Transient<std::optional<Vector2>> startPosition;
  int id = 0;
};

}  // namespace hfi::core::input
