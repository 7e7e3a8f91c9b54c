#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/input/input.h"
#include "runtime/vocabulary.h"

namespace hfi::core::input::compositeModule::inputDetection {

/// What drives an input id, in words for the player.
struct BindingStrings {
  std::vector<std::string> keyboard;
  std::vector<std::string> mouse;
  std::vector<std::string> gamepad;
};

/// The one place from which the input modules read the devices.
class InputDetector : public Component {
 public:
  /// The ids that are polled for input actions.
  virtual std::span<const std::string> Buttons() const = 0;
  virtual std::span<const std::string> Axes() const = 0;
  /// Ids that are silent while `HotkeysEnabled` is off, and that fire no action while text is typed.
  virtual std::span<const std::string> Hotkeys() const = 0;
  bool IsHotkey(const std::string& id) const;

  bool ButtonWasPressed(const std::string& id) const { return isHeard(id) && InternalButtonWasPressed(id); }
  bool ButtonWasReleased(const std::string& id) const { return isHeard(id) && InternalButtonWasReleased(id); }
  bool ButtonIsDown(const std::string& id) const { return isHeard(id) && InternalButtonIsDown(id); }
  float GetAxisValue(const std::string& id) const { return isHeard(id) ? InternalGetAxisValue(id) : 0; }
  /// Two axes as a vector, each at full strength in the frame in which its button went down.
  Vector2 GetMoveVector(const std::string& horizontalId, const std::string& verticalId) const;
  virtual BindingStrings GetBindingStringFromId(const std::string& id) const = 0;

  bool GetAnyButtonDown() const;
  bool GetAnyAxisMoved() const;
  /// Whether a key is held.
  virtual bool GetAnyKeyboardButtonPressed() const = 0;
  /// Whether a pad button went down in this frame.
  virtual bool GetAnyGamepadButtonPressed() const = 0;
  virtual bool GetAnyGamepadAxisMoved() const = 0;

  virtual std::span<const runtime::Touch> GetTouches() const = 0;
  int TouchCount() const { return static_cast<int>(GetTouches().size()); }
  runtime::Touch GetTouch(int index) const;
  /// Indirect touches do not count.
  bool GetAnyTouchActive() const;

  virtual Vector2 GetMousePosition() const = 0;
  virtual Vector2 GetMouseScrollDelta() const = 0;
  virtual bool GetMouseButtonDown(runtime::MouseButton button) const = 0;
  virtual bool GetMouseButtonUp(runtime::MouseButton button) const = 0;
  /// Each button by name: whether it went down, or up, in this frame.
  bool GetLeftMouseButtonDown() const { return GetMouseButtonDown(runtime::MouseButton::Left); }
  bool GetLeftMouseButtonUp() const { return GetMouseButtonUp(runtime::MouseButton::Left); }
  bool GetRightMouseButtonDown() const { return GetMouseButtonDown(runtime::MouseButton::Right); }
  bool GetRightMouseButtonUp() const { return GetMouseButtonUp(runtime::MouseButton::Right); }
  bool GetMiddleMouseButtonDown() const { return GetMouseButtonDown(runtime::MouseButton::Middle); }
  bool GetMiddleMouseButtonUp() const { return GetMouseButtonUp(runtime::MouseButton::Middle); }
  bool GetAnyMouseButtonDown() const;
  bool GetMouseMoved() const { return mouseMovedThisFrame; }

  bool HotkeysEnabled = false;
  bool GamepadInputEnabled = false;

 protected:
  void Start() override { lastMousePosition = GetMousePosition(); }
  void Update() override;

  virtual bool InternalButtonWasPressed(const std::string& id) const = 0;
  virtual bool InternalButtonWasReleased(const std::string& id) const = 0;
  virtual bool InternalButtonIsDown(const std::string& id) const = 0;
  virtual float InternalGetAxisValue(const std::string& id) const = 0;

 private:
  bool isHeard(const std::string& id) const { return HotkeysEnabled || !IsHotkey(id); }

  Vector2 lastMousePosition{};
  bool mouseMovedThisFrame = false;
};

/// Answers from `runtime::Input`, whose bindings give the ids their keys.
class EngineInputDetector : public InputDetector {
 public:
  std::span<const std::string> Buttons() const override { return buttons; }
  std::span<const std::string> Axes() const override { return axes; }
  std::span<const std::string> Hotkeys() const override { return hotkeys; }
  /// Always empty.
  BindingStrings GetBindingStringFromId(const std::string& /*id*/) const override { return {}; }

  bool GetAnyKeyboardButtonPressed() const override;
  bool GetAnyGamepadButtonPressed() const override;
  bool GetAnyGamepadAxisMoved() const override;
  std::span<const runtime::Touch> GetTouches() const override;
  Vector2 GetMousePosition() const override;
  Vector2 GetMouseScrollDelta() const override;
  bool GetMouseButtonDown(runtime::MouseButton button) const override;
  bool GetMouseButtonUp(runtime::MouseButton button) const override;

  std::vector<std::string> buttons;
  std::vector<std::string> axes;
  std::vector<std::string> hotkeys;
  std::vector<std::string> gamepadOnlyAxes;

 private:
  bool InternalButtonWasPressed(const std::string& id) const override;
  bool InternalButtonWasReleased(const std::string& id) const override;
  bool InternalButtonIsDown(const std::string& id) const override;
  float InternalGetAxisValue(const std::string& id) const override;
};

}  // namespace hfi::core::input::compositeModule::inputDetection

namespace hfi::core::input {
using compositeModule::inputDetection::InputDetector;
}
