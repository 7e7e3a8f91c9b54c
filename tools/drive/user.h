#pragma once

#include <string_view>

#include "drive/driven_app.h"
#include "runtime/device/application.h"
#include "runtime/maths/vector.h"

namespace drive {

/// A hand on the mouse or the touch screen, and on the keyboard. Everything goes in through the same feed
/// as a window's events, and has been handled when the call returns.
class User {
 public:
  explicit User(DrivenApp& app) : app(app) {}

  /// From now on, clicks and drags are made with a finger, or with the mouse again.
  void UseTouch(bool value) { touching = value; }

  void Hover(runtime::Vector2 point);
  void Click(runtime::Vector2 point);
  void Drag(runtime::Vector2 from, runtime::Vector2 to);
  /// Positive is away from the user.
  void TurnWheel(float notches);

  void Type(std::string_view text);
  /// Such as "Enter", "F5", "PadSouth" or "Ctrl+A", in any case. Throws ArgumentException for an unknown key.
  void Press(std::string_view chord);

 private:
  void press(runtime::Vector2 point);
  void moveWhilePressed(runtime::Vector2 point);
  void release(runtime::Vector2 point);

  DrivenApp& app;
  /// A handheld has no mouse.
  bool touching = runtime::Application::IsMobilePlatform();
};

}  // namespace drive
