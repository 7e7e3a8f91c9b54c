/*
 * Turns presses on a transform into the start and end of a drag, and reads a swipe from a finished
 * one. SingleDragProcessor lists every press that is down but follows only the first, and Update
 * starts the drag once that press has moved beyond the slop.
 */
#include "input/gestures/drags.h"

#include "engine/events/event_extensions.h"
#include "engine/screen/screen_resolution.h"
#include "foundation/lookup/finder.h"
#include "input/gestures/clicks.h"

namespace hfi::core::input {

DragDispatcher& DragDispatcher::Find() { return Finder::FindOrThrow<DragDispatcher>(); }

float DragDispatcher::DragSlop() const { return dragSlopInches * ScreenResolution::DPI(); }

void DragDispatcher::Start() {
  addProcessors([this](const auto& target) { return std::make_unique<SingleDragProcessor>(target, *this); });
}

void SingleDragProcessor::pressStarted(const PressPtr& press) {
  // If a second finger joins and the first lifts, the second does not take over; all must lift
  // before a new drag can begin.
  if (activePresses.empty()) {
    dragPress = press;
  }
  activePresses.push_back(press);
}

void SingleDragProcessor::pressEnded(const PressPtr& press) {
  std::erase(activePresses, press);
  if (press != dragPress) return;
  dragPress = nullptr;
  // A press that never passed the slop ends without an event.
  if (std::exchange(isDragging, false)) {
    events::DispatchEvent(Transform(), DragEndedEvent(press, Transform()));
  }
}

void SingleDragProcessor::Update(double /*unscaledTime*/) {
  // Asking for the up may sample the frame, and so end the press from under this call.
  const PressPtr press = dragPress;
  // A press that is already up must not start a drag, as no end event would follow.
  if (press && !press->Up() && !isDragging && ClickUtil::IsSloppy(*press, config.DragSlop())) {
    isDragging = true;
    events::DispatchEvent(Transform(), DragStartedEvent(press, Transform()));
  }
  readyForCleanup = activePresses.empty();
}

namespace InputUtil {

float dragSlop() { return dragSlopInches * ScreenResolution::DPI(); }

SwipeDirection GetSwipeDirection(const DragEndedEvent& event) {
  const Press& press = *event.Press;
  const bool quick = Time::UnscaledNow() < press.Down().UnscaledTime + dragTimeout;
  // The slop is InputUtil's own, so changing the dispatcher's dragSlopInches leaves swipes as they
  // are.
  if (!quick || !ClickUtil::IsSloppy(press, dragSlop())) return SwipeDirection::None;

  const Vector2 moved = press.Current().Position - press.Down().Position;
  // The longer axis decides: a move of 80 across and -30 up is Right.
  if (std::abs(moved.x) > std::abs(moved.y))
    return moved.x > 0 ? SwipeDirection::Right : SwipeDirection::Left;
  if (std::abs(moved.y) > std::abs(moved.x)) return moved.y > 0 ? SwipeDirection::Up : SwipeDirection::Down;
  return SwipeDirection::None;
}

}  // namespace InputUtil
}  // namespace hfi::core::input
