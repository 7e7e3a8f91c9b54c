#pragma once

#include <array>
#include <map>
#include <memory>

#include "input/dispatch/ui_event_dispatcher.h"
#include "runtime/scene/layers.h"

namespace hfi::core::input::compositeModule::eventDispatch {

/// Turns the first finger, or else the mouse, into pointer events. It never changes the selection.
class PointerEventDispatcher : public UIEventDispatcher {
 public:
  using Pointer = std::shared_ptr<PointerEventData>;

  /// Only a touch uses up the frame's input.
  bool DispatchEvents(const InputDetector& inputDetector, EventSystem& eventSystem) override;

  /// The record of a finger id, or of -1, -2 or -3 for a mouse button; null if there is none.
  Pointer PointerForIndex(int pointerIndex);
  bool IsPointerOverSceneObject(int pointerIndex);
  /// Forgets every pointer, and tells all that it rested on that it has left, hover hints as well as
  /// controls.
  void ClearPointerData();
  std::string ToString();

  /// In the order in which their records are brought up to date each frame.
  static constexpr std::array MouseButtons{runtime::MouseButton::Left, runtime::MouseButton::Right,
                                           runtime::MouseButton::Middle};
  /// What lies on this layer lets the pointer through to what is behind it.
  static constexpr int IgnoreRaycastLayerIndex = runtime::kIgnoreRaycastLayer;

  bool checkTouch = true;
  bool checkMouse = true;

 private:
  bool processTouch(float dragThreshold);
  void processMouse(runtime::MouseButton button, float dragThreshold);
  void releaseMouseUnderTouch();
  static void releaseMouse(PointerEventData& pointer);
  static int mousePointerId(runtime::MouseButton button);
  const runtime::Touch* findTouch(int fingerId) const;
  Pointer refreshTouch(const runtime::Touch& touch);
  Pointer refresh(int pointerId, runtime::MouseButton button, Vector2 position);

  Ref<const InputDetector> currentInputDetector;
  Transient<std::map<int, Pointer>> pointerDatas;
  Transient<std::vector<runtime::RaycastResult>> raycastResultCache;
};

}  // namespace hfi::core::input::compositeModule::eventDispatch
