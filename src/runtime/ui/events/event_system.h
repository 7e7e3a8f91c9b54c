#pragma once

#include <vector>

#include "runtime/core/event.h"
#include "runtime/scene/layers.h"
#include "runtime/ui/events/event_data.h"

namespace runtime {

class EventSystem;

/// Turns device input into events. Modules sit on the event system's object; one at a time is current.
class InputModule : public Component {
 public:
  /// Asked in every frame, in component order; the first to say yes becomes current.
  virtual bool ShouldActivateModule() { return IsActiveAndEnabled(); }
  virtual void ActivateModule() {}
  virtual void DeactivateModule() {}
  /// Every frame, current or not.
  virtual void UpdateModule() {}
  /// Every frame while current.
  virtual void Process() = 0;
  /// Whether the input that made this module current is also processed by it, or only wakes it.
  virtual bool ProcessesActivatingInput() const { return true; }
  virtual bool IsPointerOverSceneObject(int /*pointerId*/) { return false; }

 protected:
  EventSystem& eventSystem() const;
};

/// Holds the selection and runs the input modules, at the start of each frame.
class EventSystem : public Component {
 public:
  /// The one that was enabled first, if any is.
  static Ref<EventSystem> Current();

  /// What lies under a point of the screen, front to back: graphics, and the colliders seen by cameras
  /// that have a `PhysicsRaycaster`. Replaces the contents of `results`.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

  Ref<SceneObject> SelectedObject() const { return selected ? selected : nullptr; }
  /// Sends deselect and select. Their handlers cannot change the selection: that logs an error.
  void SetSelectedObject(const Ref<SceneObject>& object);
  void SetSelectedObject(const Ref<SceneObject>& object, BaseEventData& cause);
  bool AlreadySelecting() const { return selecting; }

  Ref<InputModule> CurrentModule() const { return currentModule; }
  bool IsPointerOverSceneObject(int pointerId = PointerEventData::kLeftMouseId) const;

  Ref<SceneObject> firstSelectedObject;
  bool sendNavigationEvents = true;
  float pixelDragThreshold = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void runModules();
  InputModule* chooseModule();
  void changeModule(InputModule* next);

  Ref<SceneObject> selected;
  bool selecting = false;
  Ref<InputModule> currentModule;
  Subscription everyFrame;
};

/// Lets pointer events reach the colliders that the camera on its object sees.
class PhysicsRaycaster : public Component {
 public:
  /// Narrows the camera's own culling mask. Set before the raycaster is enabled.
  LayerMask eventMask = kAllLayers;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace runtime
