#pragma once

#include <string>

#include "runtime/input/input_feed.h"
#include "runtime/ui/rect_transform.h"
#include "support/runtime_test.h"

/// A runtime test with a player's hands. Everything goes in where the window's events do, so the scene needs
/// an event system (`hfi::core::input::BuildEventSystem`). Each action runs frames until it has taken effect.
class UiTest : public RuntimeTest {
 protected:
  using KeyCode = runtime::KeyCode;

  /// A pixel of the screen, or the middle of an object or of a component's object.
  struct Spot {
    Spot(float x, float y) : point(x, y) {}
    Spot(Vector2 point) : point(point) {}
    Spot(const SceneObject& object);
    Spot(const ISceneObject& component) : Spot(component.sceneObject()) {}
    template <class T>
    Spot(const Ref<T>& target) : Spot(*target) {}

    Vector2 point;
  };

  /// An overlay canvas on which a unit is a pixel.
  static SceneObject& MakeCanvas();
  /// A child that covers `area`, counted from its parent's bottom left.
  static SceneObject& MakeRect(SceneObject& parent, std::string name, Rect area = {0, 0, 100, 100});

  void Hover(Spot spot);
  void Click(Spot spot, runtime::MouseButton button = runtime::MouseButton::Left);
  void Tap(Spot spot);
  /// With the mouse, in equal steps of one frame each.
  void Drag(Spot from, Spot to, int steps = 8);
  /// Negative notches scroll down.
  void Wheel(Spot spot, float notches);
  void Type(std::string text);
  /// A key or a pad button, down for one frame.
  void Press(KeyCode key);
  void Press(KeyCode modifier, KeyCode key);

  /// Runs frames until all that was fed has been seen, and one more.
  void Settle();
};
