/*
 * Turns one pointer's record into hover, press, drag, click and drop events for the objects under
 * it. The functions keep nothing of their own: Press writes the pressed object, the drag target
 * and the start position into the record, Drag and Release work from these, and Release clears
 * them. Position, delta and raycast must be renewed before a call, since they are taken as they
 * are found.
 */
#include "input/dispatch/pointer_steps.h"

#include <algorithm>

#include "runtime/ui/events/execute_events.h"

namespace hfi::core::input::compositeModule::eventDispatch::PointerSteps {
namespace {

using runtime::ExecuteEvents::Execute, runtime::ExecuteEvents::ExecuteHierarchy,
    runtime::ExecuteEvents::FindHandler;

constexpr double kMultiClickSeconds = 0.3;

void forgetPress(PointerEventData& pointer) {
  pointer.eligibleForClick = false;
  pointer.SetPointerPress(nullptr);
  pointer.rawPointerPress = nullptr;
}

}  // namespace

void Hover(PointerEventData& pointer, Ref<SceneObject> target) {
  if (target && pointer.pointerEnter == target) return;

  // With the last target gone, nothing is known to be shared with it.
  const bool startsOver = !target || !pointer.pointerEnter;
  // Moving from one button to its sibling in a panel exits the first button only; the panel is an
  // ancestor of the new target too, so it stays in the list.
  const auto stays = [&](const Ref<SceneObject>& object) {
    return !startsOver && object && target->IsChildOf(*object);
  };
  std::vector<Ref<SceneObject>> left;
  std::ranges::remove_copy_if(pointer.hovered, std::back_inserter(left), stays);
  std::erase_if(pointer.hovered, std::not_fn(stays));
  for (const Ref<SceneObject>& object : left) {
    Execute(object, &runtime::IPointerExitHandler::OnPointerExit, pointer);
  }

  pointer.pointerEnter = target;
  // Climbs until it meets an object that is still hovered. The parent is read before the handler
  // runs, so a handler that moves the object elsewhere does not divert the climb.
  for (Ref<SceneObject> object = target; object && std::ranges::count(pointer.hovered, object) == 0;) {
    const Ref<SceneObject> entered = std::exchange(object, object->Parent());
    Execute(entered, &runtime::IPointerEnterHandler::OnPointerEnter, pointer);
    pointer.hovered.push_back(entered);
  }
}

void Press(PointerEventData& pointer) {
  const Ref<SceneObject> under = pointer.currentRaycast.object;
  pointer.eligibleForClick = true;
  pointer.delta = {};
  pointer.dragging = false;
  pointer.useDragThreshold = true;
  pointer.pressPosition = pointer.position;
  pointer.pressRaycast = pointer.currentRaycast;

  Ref<SceneObject> pressed = ExecuteHierarchy(under, &runtime::IPointerDownHandler::OnPointerDown, pointer);
  if (!pressed) {
    pressed = FindHandler<runtime::IPointerClickHandler>(under);
  }
  const double now = Time::UnscaledNow();
  // Time runs from press to press: on one object, presses at 10.0 and 10.2 count 1 and 2, and one
  // at 10.6 starts again at 1.
  const bool repeats = pressed == pointer.lastPress && now - pointer.clickTime < kMultiClickSeconds;
  pointer.clickCount = repeats ? pointer.clickCount + 1 : 1;
  pointer.clickTime = now;
  pointer.SetPointerPress(pressed);
  pointer.rawPointerPress = under;

  pointer.pointerDrag = FindHandler<runtime::IDragHandler>(under);
  Execute(pointer.pointerDrag, &runtime::IInitializePotentialDragHandler::OnInitializePotentialDrag, pointer);
}

void Drag(PointerEventData& pointer, float thresholdPixels) {
  if (pointer.delta == Vector2{} || !pointer.pointerDrag) return;
  if (!pointer.dragging) {
    // Measured from where the press began, so slow movement adds up over frames. With a threshold
    // of 10, 6 pixels do nothing and exactly 10 begin the drag.
    if (pointer.useDragThreshold && glm::distance(pointer.pressPosition, pointer.position) < thresholdPixels)
      return;
    Execute(pointer.pointerDrag, &runtime::IBeginDragHandler::OnBeginDrag, pointer);
    pointer.dragging = true;
  }
  if (pointer.pointerPress != pointer.pointerDrag) {
    Execute(pointer.pointerPress, &runtime::IPointerUpHandler::OnPointerUp, pointer);
    forgetPress(pointer);
  }
  Execute(pointer.pointerDrag, &runtime::IDragHandler::OnDrag, pointer);
}

void Release(PointerEventData& pointer) {
  const Ref<SceneObject> under = pointer.currentRaycast.object;
  // Settled before the handlers below run, so a change they make to the dragging flag cannot cost
  // the drag its end event.
  const bool wasDragging = pointer.pointerDrag && pointer.dragging;
  Execute(pointer.pointerPress, &runtime::IPointerUpHandler::OnPointerUp, pointer);
  // A click wins over a drop. It needs the object that took the press to be the click handler
  // found under the pointer now.
  if (pointer.eligibleForClick && pointer.pointerPress == FindHandler<runtime::IPointerClickHandler>(under)) {
    Execute(pointer.pointerPress, &runtime::IPointerClickHandler::OnPointerClick, pointer);
  } else if (wasDragging) {
    ExecuteHierarchy(under, &runtime::IDropHandler::OnDrop, pointer);
  }
  forgetPress(pointer);

  if (wasDragging) Execute(pointer.pointerDrag, &runtime::IEndDragHandler::OnEndDrag, pointer);
  pointer.dragging = false;
  pointer.pointerDrag = nullptr;
}

}  // namespace hfi::core::input::compositeModule::eventDispatch::PointerSteps
