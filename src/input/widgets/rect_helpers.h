#pragma once

#include "engine/maths/bounds_util.h"
#include "runtime/physics/collider.h"
#include "runtime/ui/canvas_group.h"

namespace hfi::core::input {

/// Keeps the box collider on its object as large as the object's rectangle. Its depth is left alone.
class RectTransformBoxColliderSync : public runtime::UIComponent {
 private:
  void Awake() override;
  void OnRectSizeChanged() override;

  Ref<runtime::BoxCollider> collider;
};

/// Its object's rectangle as flat bounds; all zero on an object without one.
class RectTransformBounds : public ComponentBounds {
 public:
  runtime::Bounds Bounds() const override;
};

/// Makes the non-interactable canvas group on its object interactable for the rest of a frame, so that the
/// controls below it take up their disabled look afresh.
class RecycleCanvasGroupNonInteractable : public Component {
 public:
  void Event_ResetGroupForNonInteractable();

 private:
  void OnDisable() override;

  runtime::CanvasGroup& canvasGroup() const;
  Routine restoreAtEndOfFrame();
  void restore();

  Transient<bool> recycling;
};

}  // namespace hfi::core::input
