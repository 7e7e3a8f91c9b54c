#pragma once

#include <cstdint>

#include "runtime/scene/scene_object.h"

namespace runtime {

/// For a component beside a collider that wants to hear of the mouse and its left button directly, whatever
/// interface lies in front. It is told for as long as an event system runs.
struct IColliderMouseHandler {
  virtual ~IColliderMouseHandler() = default;
  virtual void OnMouseEnter() {}
  /// In every frame between entering and leaving.
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}
  virtual void OnMouseDown() {}
  /// In every later frame of the press.
  virtual void OnMouseDrag() {}
  /// Before `OnMouseUp`, if the mouse is still over the collider.
  virtual void OnMouseUpAsButton() {}
  virtual void OnMouseUp() {}
};

/// Follows the mouse over the nearest collider of the frontmost camera that has one under it.
class ColliderMouse {
 public:
  void Update();

 private:
  Ref<SceneObject> hovered;
  Ref<SceneObject> pressed;
  std::uint64_t seenRevision = 0;
  Vector2 seenPoint{};
  Ref<SceneObject> seenUnder;
};

}  // namespace runtime
