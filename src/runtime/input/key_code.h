#pragma once

namespace runtime {

/// Keys, mouse buttons and pad buttons. A key that types an ASCII character has its lower-case code.
enum class KeyCode {
  // clang-format off
  None = 0,
  Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Plus = '+', Comma = ',', Minus = '-', Period = '.', Slash = '/', Equals = '=', BackQuote = '`',
  Alpha0 = '0', Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  KeypadEnter = 271,
  UpArrow = 273, DownArrow, RightArrow, LeftArrow, Insert, Home, End, PageUp, PageDown,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  Mouse0 = 323, Mouse1, Mouse2,
  PadSouth = 330, PadEast, PadWest, PadNorth, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
  PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
  // clang-format on
};

enum class MouseButton { Left, Right, Middle };

/// Sticks run from -1 to 1 with up positive, triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int kPadButtonCount = 20;
inline constexpr int kPadAxisCount = 6;
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::PadSouth) + kPadButtonCount;

constexpr KeyCode KeyOf(MouseButton button) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + static_cast<int>(button));
}

/// The pad button numbered `index`, from 0 (`PadSouth`) to `kPadButtonCount - 1`.
constexpr KeyCode PadButton(int index) {
  return static_cast<KeyCode>(static_cast<int>(KeyCode::PadSouth) + index);
}

constexpr bool IsKeyboardKey(KeyCode key) { return key < KeyCode::Mouse0; }
constexpr bool IsPadButton(KeyCode key) { return key >= KeyCode::PadSouth; }
/// The main keyboard's and the keypad's.
constexpr bool IsEnter(KeyCode key) { return key == KeyCode::Return || key == KeyCode::KeypadEnter; }

}  // namespace runtime
