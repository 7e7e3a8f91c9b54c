#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/input/key_code.h"
#include "runtime/maths/vector.h"

namespace runtime {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect };

/// A finger in this frame. Its id is the lowest that was free when it came down.
struct Touch {
  int fingerId = 0;
  Vector2 position{};
  Vector2 deltaPosition{};
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

/// One step of typing: a key that went down or repeated, or (with no key) some text.
struct Keystroke {
  KeyCode key = KeyCode::None;
  std::string text;
  bool shift = false;
  bool control = false;
};

/// What drives a named button or axis.
struct InputBinding {
  std::vector<KeyCode> positive{};
  std::vector<KeyCode> negative{};
  std::optional<PadAxis> padAxis{};
};

/// The devices as they stood at the start of this frame. Positions are pixels from the bottom left.
/// A key can go down and up in the same frame.
struct Input {
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  /// Whether a key of the keyboard is held, or was tapped within this frame.
  static bool AnyKey();
  static bool ShiftHeld();
  static bool ControlHeld();

  /// This frame's text, with '\b' for Backspace and '\n' for Enter.
  static const std::string& TypedText();
  /// This frame's keys and text in the order in which they came, repeats included.
  static std::span<const Keystroke> Keystrokes();

  static bool GetMouseButton(MouseButton button) { return GetKey(KeyOf(button)); }
  static bool GetMouseButtonDown(MouseButton button) { return GetKeyDown(KeyOf(button)); }
  static bool GetMouseButtonUp(MouseButton button) { return GetKeyUp(KeyOf(button)); }
  /// Lies off the screen until the mouse first moves.
  static Vector2 MousePosition();
  /// In notches; positive is away from the user, or to the right.
  static Vector2 MouseScrollDelta();

  static std::span<const Touch> Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  static Touch GetTouch(int index);
  static bool TouchSupported();
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  /// While set, finger 0 also moves the mouse and holds its left button.
  static bool SimulateMouseWithTouches();
  static void SetSimulateMouseWithTouches(bool simulate);

  /// Bound from the start: "Horizontal", "Vertical", "PadHorizontal", "PadVertical", "PadScroll", "Submit",
  /// "Cancel" and "Fire1", and the axes "Mouse X", "Mouse Y" and "Mouse ScrollWheel". Other names are at
  /// rest.
  static void Bind(std::string name, InputBinding binding);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static float GetAxis(std::string_view name);
};

/// The system's keyboard for touch screens. Text fields open and close it; the window follows `Visible`.
struct OnScreenKeyboard {
  static void Open();
  static void Close();
  /// Whether a field wants text, on any device.
  static bool Requested();
  /// Whether a keyboard covers part of the screen; never on a device without one.
  static bool Visible();
  /// True for the one frame in which the user confirmed the text.
  static bool Done();
};

}  // namespace runtime
