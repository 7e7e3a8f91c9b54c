#pragma once

#include <cstdint>
#include <string>

#include "runtime/input/input.h"

namespace runtime {

/// Where the window, the drive tool and tests report what the devices do. Reports are queued, and `Input`
/// shows them from the next frame on. What one frame cannot express (a second click, a press followed by
/// a move, text after a Tab) stays queued for the frames after it, so nothing is lost on a slow machine.
struct InputFeed {
  /// For keyboard keys and pad buttons. Reporting a held key as down again is a repeat.
  static void Key(KeyCode key, bool down);
  static void Text(std::string utf8);
  static void MouseMove(Vector2 position);
  static void Mouse(MouseButton button, bool down) { Key(KeyOf(button), down); }
  static void Wheel(Vector2 notches);
  /// `deviceId` is any number that tells the fingers apart.
  static void Finger(std::int64_t deviceId, TouchPhase phase, Vector2 position,
                     TouchType type = TouchType::Direct);
  static void Pad(PadAxis axis, float value);
  /// Losing the focus lets go of everything held, and pads are ignored until it returns.
  static void Focus(bool focused);
  static void KeyboardDone();

  /// Says that the device has a touch screen and brings its own on-screen keyboard.
  static void SetTouchScreen(bool present);

  /// Whether reports are still waiting for a frame.
  static bool Pending();
};

}  // namespace runtime
