/*
 * Turns touches and mouse state into hover, press, release, drag and scroll steps on scene
 * objects. `DispatchEvents` looks for the finger with id 0 first: if it is there, it owns the
 * frame and the mouse may only release; if not, the mouse buttons are processed one after another.
 * Each pointer id has its own data in `pointerDatas`, which lasts across frames, and `refresh`
 * renews its position, delta and raycast before the steps use them. Queries from outside share
 * this data and the detector stored by the last dispatch.
 */
#include "input/dispatch/pointer_event_dispatcher.h"

#include <fmt/format.h>

#include <algorithm>

#include "input/dispatch/pointer_steps.h"
#include "runtime/device/application.h"
#include "runtime/ui/events/execute_events.h"

namespace hfi::core::input::compositeModule::eventDispatch {
namespace {

using runtime::MouseButton, runtime::Touch, runtime::TouchPhase;

// A hit without an object or on the ignored layer is passed over, so the next hit behind it can
// take the pointer.
bool isUsable(const runtime::RaycastResult& result) {
  return result.object && result.object->Layer() != PointerEventDispatcher::IgnoreRaycastLayerIndex;
}

}  // namespace

bool PointerEventDispatcher::DispatchEvents(const InputDetector& inputDetector, EventSystem& eventSystem) {
  currentInputDetector = &inputDetector;
  const bool mouse = checkMouse && runtime::Application::HasMouse();
  if (processTouch(eventSystem.pixelDragThreshold)) {
    if (mouse) releaseMouseUnderTouch();
    return true;
  }

  if (mouse) {
    for (const MouseButton button : MouseButtons) {
      // Checked again for each button, because event handlers may have run during the previous
      // one.
      if (currentInputDetector) processMouse(button, eventSystem.pixelDragThreshold);
    }
  }
  return false;
}

PointerEventDispatcher::Pointer PointerEventDispatcher::PointerForIndex(int pointerIndex) {
  // Asking for a live finger renews its data, with a new raycast and a new delta. Mouse pointers
  // come back as last refreshed, and an unknown id gives null.
  if (const Touch* touch = findTouch(pointerIndex)) return refreshTouch(*touch);
  const auto found = pointerDatas->find(pointerIndex);
  return found == pointerDatas->end() ? nullptr : found->second;
}

bool PointerEventDispatcher::IsPointerOverSceneObject(int pointerIndex) {
  const Pointer pointer = PointerForIndex(pointerIndex);
  return pointer && pointer->pointerEnter;
}

void PointerEventDispatcher::ClearPointerData() {
  // The map is emptied before the hover steps run. The loop walks the old content, so a handler
  // that adds or looks up pointers meanwhile cannot disturb it.
  for (const auto& [id, pointer] : std::exchange(*pointerDatas, {})) {
    PointerSteps::Hover(*pointer, nullptr);
  }
}

std::string PointerEventDispatcher::ToString() {
  std::string text = fmt::format("<b>Pointer Input Module of type: </b>{}\nIsPointerOverSceneObject:{}\n",
                                 TypeOf(*this).FullName(),
                                 IsPointerOverSceneObject(PointerEventData::kLeftMouseId) ? "True" : "False");
  for (const auto& [id, pointer] : *pointerDatas) {
    text += fmt::format("<B>Pointer:</b> {}\n{}\n", id, pointer->ToString());
  }
  return text;
}

bool PointerEventDispatcher::processTouch(float dragThreshold) {
  const Touch* touch = findTouch(0);
  if (!touch) return false;
  // A finger also counts as pressed if it has no data yet, as after `ClearPointerData` in the
  // middle of a touch. This must be asked before `refreshTouch`, which creates the entry. If such
  // a finger is already ending, press and release both run in this call.
  const bool pressed = touch->phase == TouchPhase::Began || !pointerDatas->contains(touch->fingerId);
  const bool released = touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
  const Pointer pointer = refreshTouch(*touch);

  if (pressed) {
    // The hover comes before the press, so the object is entered before it is pressed.
    PointerSteps::Hover(*pointer, pointer->currentRaycast.object);
    PointerSteps::Press(*pointer);
  }
  if (released) {
    PointerSteps::Release(*pointer);
    // A lifted finger is over nothing. Its entry goes as well, so the next touch with this id
    // starts with new data.
    PointerSteps::Hover(*pointer, nullptr);
    pointerDatas->erase(pointer->pointerId);
  } else {
    PointerSteps::Hover(*pointer, pointer->currentRaycast.object);
    PointerSteps::Drag(*pointer, dragThreshold);
  }
  return true;
}

void PointerEventDispatcher::processMouse(MouseButton button, float dragThreshold) {
  const InputDetector& detector = *currentInputDetector;
  const Pointer pointer = refresh(mousePointerId(button), button, detector.GetMousePosition());
  const Ref<SceneObject> under = pointer->currentRaycast.object;

  // Press comes before release, so a button that goes down and up within one frame still gets both
  // steps in order.
  if (detector.GetMouseButtonDown(button)) PointerSteps::Press(*pointer);
  if (detector.GetMouseButtonUp(button)) releaseMouse(*pointer);
  // The regular hover and the scrolling belong to the left button's pointer alone; otherwise one
  // turn of the wheel would be reported once per button.
  if (button != MouseButton::Left) return PointerSteps::Drag(*pointer, dragThreshold);

  PointerSteps::Hover(*pointer, under);
  PointerSteps::Drag(*pointer, dragThreshold);
  pointer->scrollDelta = detector.GetMouseScrollDelta();
  if (!runtime::Approximately(pointer->scrollDelta, Vector2{})) {
    runtime::ExecuteEvents::ExecuteHierarchy(under, &runtime::IScrollHandler::OnScroll, *pointer);
  }
}

// A finger has the pointer, but a button that the mouse lets go of meanwhile must still let go of what it
// holds: its release comes only once, and without it a drag would never end and a button would stay pressed.
void PointerEventDispatcher::releaseMouseUnderTouch() {
  const InputDetector& detector = *currentInputDetector;
  for (const MouseButton button : MouseButtons) {
    // A button without pointer data has pressed nothing through this dispatcher, so there is
    // nothing to let go.
    if (detector.GetMouseButtonUp(button) && pointerDatas->contains(mousePointerId(button))) {
      releaseMouse(*refresh(mousePointerId(button), button, detector.GetMousePosition()));
    }
  }
}

void PointerEventDispatcher::releaseMouse(PointerEventData& pointer) {
  PointerSteps::Release(pointer);
  // The hover is ended and then taken up again at the current hit, once the release is through.
  PointerSteps::Hover(pointer, nullptr);
  PointerSteps::Hover(pointer, pointer.currentRaycast.object);
}

int PointerEventDispatcher::mousePointerId(MouseButton button) {
  // Ids count down from the left button's: a button numbered 2 gets the id two below it, so each
  // keeps separate data.
  return PointerEventData::kLeftMouseId - static_cast<int>(button);
}

const Touch* PointerEventDispatcher::findTouch(int fingerId) const {
  if (!checkTouch || !currentInputDetector) return nullptr;
  for (const Touch& touch : currentInputDetector->GetTouches()) {
    // The result points into the detector's own list, so it is for use at once and not for
    // keeping.
    if (touch.fingerId == fingerId && touch.type != runtime::TouchType::Indirect) return &touch;
  }
  return nullptr;
}

PointerEventDispatcher::Pointer PointerEventDispatcher::refreshTouch(const Touch& touch) {
  Pointer pointer = refresh(touch.fingerId, MouseButton::Left, touch.position);
  if (touch.phase == TouchPhase::Began) {
    // Data left over from an earlier touch with this id would make the finger seem to jump: from
    // (10, 10) to a new touch at (200, 50) the delta would be (190, 40).
    pointer->delta = {};
  }
  return pointer;
}

PointerEventDispatcher::Pointer PointerEventDispatcher::refresh(int pointerId, MouseButton button,
                                                                Vector2 position) {
  Pointer& stored = (*pointerDatas)[pointerId];
  if (!stored) {
    stored = std::make_shared<PointerEventData>();
    stored->pointerId = pointerId;
    // With the position set at creation, the first delta is zero and not the distance from the
    // origin.
    stored->position = position;
  }
  // This shared copy keeps the data alive for the caller after the entry is erased, as
  // `processTouch` does on release.
  Pointer pointer = stored;
  pointer->Reset();
  pointer->button = button;
  // `std::exchange` stores the new position and returns the old: moving from (100, 40) to (110,
  // 38) gives (10, -2).
  pointer->delta = position - std::exchange(pointer->position, position);

  EventSystem::RaycastAll(position, *raycastResultCache);
  const auto first = std::ranges::find_if(*raycastResultCache, isUsable);
  // Without a usable hit an empty result replaces that of the last refresh, so no old object stays
  // under the pointer.
  pointer->currentRaycast = first == raycastResultCache->end() ? runtime::RaycastResult{} : *first;
  return pointer;
}

}  // namespace hfi::core::input::compositeModule::eventDispatch
