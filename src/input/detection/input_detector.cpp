/*
 * Answers questions about buttons, axes, touches and the mouse for the current frame. The base
 * class builds combined queries on a few virtual reads and silences hotkeys while they are off;
 * `EngineInputDetector` supplies the reads from `runtime::Input`. Mouse movement is worked out
 * once per `Update` and kept, so `GetMouseMoved` reports the result of the latest one.
 */
#include "input/detection/input_detector.h"

#include <algorithm>

namespace hfi::core::input::compositeModule::inputDetection {

using runtime::Input, runtime::MouseButton, runtime::Touch;

bool InputDetector::IsHotkey(const std::string& id) const { return std::ranges::count(Hotkeys(), id) != 0; }

Vector2 InputDetector::GetMoveVector(const std::string& horizontalId, const std::string& verticalId) const {
  const auto read = [this](const std::string& id) {
    const float value = GetAxisValue(id);
    // In the frame of the press, 0.05 becomes 1 and -0.05 becomes -1, while exactly 0 stays 0. In
    // other frames the value passes as read.
    return ButtonWasPressed(id) ? glm::sign(value) : value;
  };
  return {read(horizontalId), read(verticalId)};
}

bool InputDetector::GetAnyButtonDown() const {
  // Goes through the hotkey filter, so a held hotkey does not count while hotkeys are off.
  return std::ranges::any_of(Buttons(), [this](const std::string& id) { return ButtonIsDown(id); });
}

bool InputDetector::GetAnyAxisMoved() const {
  return std::ranges::any_of(Axes(), [this](const std::string& id) { return GetAxisValue(id) != 0; });
}

Touch InputDetector::GetTouch(int index) const {
  // The index is a position in the touch list, not a finger id: with two touches, 0 and 1 are
  // valid. Indirect touches have a place in it too.
  if (index < 0 || index >= TouchCount()) throw OutOfRangeException("There is no touch at that index.");
  return GetTouches()[static_cast<std::size_t>(index)];
}

bool InputDetector::GetAnyTouchActive() const {
  return std::ranges::any_of(GetTouches(),
                             [](const Touch& touch) { return touch.type != runtime::TouchType::Indirect; });
}

bool InputDetector::GetAnyMouseButtonDown() const {
  return GetLeftMouseButtonDown() || GetRightMouseButtonDown() || GetMiddleMouseButtonDown();
}

void InputDetector::Update() {
  const Vector2 position = GetMousePosition();
  // Compared before the stored position is overwritten. `Start` fills that position, so a resting
  // mouse does not seem to move in the first update.
  mouseMovedThisFrame = !runtime::Approximately(position, lastMousePosition);
  lastMousePosition = position;
}

bool EngineInputDetector::GetAnyKeyboardButtonPressed() const { return Input::AnyKey(); }

bool EngineInputDetector::GetAnyGamepadButtonPressed() const {
  for (int index = 0; index < runtime::kPadButtonCount; ++index) {
    if (Input::GetKeyDown(runtime::PadButton(index))) return true;
  }
  return false;
}

bool EngineInputDetector::GetAnyGamepadAxisMoved() const {
  // Reads the engine directly, so unlike `GetAnyAxisMoved` it also sees axes that are silenced as
  // hotkeys.
  return std::ranges::any_of(gamepadOnlyAxes, [](const std::string& id) { return Input::GetAxis(id) != 0; });
}

std::span<const Touch> EngineInputDetector::GetTouches() const { return Input::Touches(); }
Vector2 EngineInputDetector::GetMousePosition() const { return Input::MousePosition(); }
Vector2 EngineInputDetector::GetMouseScrollDelta() const { return Input::MouseScrollDelta(); }

bool EngineInputDetector::GetMouseButtonDown(MouseButton button) const {
  return Input::GetMouseButtonDown(button);
}

bool EngineInputDetector::GetMouseButtonUp(MouseButton button) const {
  return Input::GetMouseButtonUp(button);
}

bool EngineInputDetector::InternalButtonWasPressed(const std::string& id) const {
  return Input::GetButtonDown(id);
}

bool EngineInputDetector::InternalButtonWasReleased(const std::string& id) const {
  return Input::GetButtonUp(id);
}

bool EngineInputDetector::InternalButtonIsDown(const std::string& id) const { return Input::GetButton(id); }
float EngineInputDetector::InternalGetAxisValue(const std::string& id) const { return Input::GetAxis(id); }

}  // namespace hfi::core::input::compositeModule::inputDetection
