/*
 * Remembers where a valid press began and, when it ends, compares the heights of the two points.
 * Touch and mouse share the one start position, and checkForSwipe clears it, so a start serves one
 * swipe at most. An end without a valid start is ignored.
 */
#include "input/gestures/touch_swipe_handler.h"

#include <algorithm>

#include "runtime/device/screen.h"
#include "runtime/input/input.h"
#include "runtime/ui/events/event_system.h"

namespace hfi::core::input {
namespace {

using runtime::Input, runtime::MouseButton, runtime::RaycastResult, runtime::TouchPhase;

bool IsValidStart(Vector2 position) {
  std::vector<RaycastResult> hits;
  runtime::EventSystem::RaycastAll(position, hits);
  // One marked object anywhere among the hits is enough, even if others were hit too.
  return hits.empty() || std::ranges::any_of(hits, [](const RaycastResult& hit) {
           return static_cast<bool>(hit.object->GetComponent<TouchSwipeRaycastTarget>());
         });
}

}  // namespace

void TouchSwipeHandler::Update() {
  if (Input::TouchSupported() || Input::TouchCount() > 0) {
    followTouches();
  } else {
    followMouse();
  }
}

void TouchSwipeHandler::followTouches() {
  for (const runtime::Touch& touch : Input::Touches()) {
    // A later finger with a valid start replaces the earlier one, whose end then no longer counts.
    if (touch.phase == TouchPhase::Began && IsValidStart(touch.position)) {
      *startPosition = touch.position;
      id = touch.fingerId;
    } else if (touch.fingerId == id && touch.phase == TouchPhase::Ended) {
      checkForSwipe(touch.position);
    } else if (touch.fingerId == id && touch.phase == TouchPhase::Canceled) {
      startPosition->reset();
    }
  }
}

void TouchSwipeHandler::followMouse() {
  if (Input::GetMouseButtonDown(MouseButton::Left) && IsValidStart(Input::MousePosition())) {
    *startPosition = Input::MousePosition();
  }
  if (Input::GetMouseButtonUp(MouseButton::Left) && !Input::GetMouseButton(MouseButton::Left)) {
    checkForSwipe(Input::MousePosition());
  }
}

void TouchSwipeHandler::checkForSwipe(Vector2 end) {
  const std::optional<Vector2> start = std::exchange(*startPosition, std::nullopt);
  if (!start) return;
  const float rise = end.y - start->y;
  // On a screen 1000 high, a move from 700 to 400 gives 0.3, above the default 0.2, and reports
  // Down. Sideways movement plays no part.
  if (std::abs(rise) / runtime::Screen::Size().y > minSwipeDistance) {
    onSwipe.Invoke(rise > 0 ? SwipeDirection::Up : SwipeDirection::Down);
  }
}

}  // namespace hfi::core::input
