#pragma once

#include <string>
#include <vector>

#include "runtime/input/key_code.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

class Camera;

enum class MoveDirection { Left, Up, Right, Down, None };

/// The direction of the larger coordinate; none for a vector shorter than `deadZone`, or of no length.
MoveDirection DirectionOf(Vector2 move, float deadZone = 0);
Vector2 VectorOf(MoveDirection direction);

/// Something under a point of the screen. An empty result has no object.
struct RaycastResult {
  Ref<SceneObject> object;
  /// None for an overlay.
  Ref<Camera> camera;
  /// From the camera; 0 for a canvas that covers the screen or a view.
  float distance = 0;
  Vector3 worldPosition{};
  Vector3 worldNormal{};
  Vector2 screenPosition{};
};

/// A handler marks an event as used to keep the same input from also meaning something else.
class BaseEventData {
 public:
  virtual ~BaseEventData() = default;

  bool Used() const { return used; }
  void Use() { used = true; }
  void Reset() { used = false; }

 private:
  bool used = false;
};

struct AxisEventData : BaseEventData {
  Vector2 moveVector{};
  MoveDirection moveDirection = MoveDirection::None;
};

/// The story so far of one finger or mouse button. Positions are screen pixels.
struct PointerEventData : BaseEventData {
  static constexpr int kLeftMouseId = -1;

  /// Remembers the object that it replaces as `lastPress`.
  void SetPointerPress(const Ref<SceneObject>& object);
  bool IsLeftButton() const { return button == MouseButton::Left; }
  std::string ToString() const;

  /// A finger id, or -1, -2 and -3 for the left, right and middle mouse button.
  int pointerId = kLeftMouseId;
  MouseButton button = MouseButton::Left;
  Vector2 position{};
  Vector2 delta{};
  Vector2 pressPosition{};
  Vector2 scrollDelta{};

  RaycastResult currentRaycast;
  RaycastResult pressRaycast;
  Ref<SceneObject> pointerEnter;
  /// `pointerEnter` and its ancestors.
  std::vector<Ref<SceneObject>> hovered;
  /// The object that handled the press; `rawPointerPress` is the one that was hit.
  Ref<SceneObject> pointerPress;
  Ref<SceneObject> rawPointerPress;
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;

  bool eligibleForClick = false;
  double clickTime = 0;
  int clickCount = 0;
  bool useDragThreshold = true;
  bool dragging = false;
};

}  // namespace runtime
