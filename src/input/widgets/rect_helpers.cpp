/*
 * Components that serve their object's rectangle or canvas group: one copies the rectangle into a
 * box collider, one reports it as bounds, and one switches the group on until the end of the
 * frame.
 */
#include "input/widgets/rect_helpers.h"

#include "engine/scene/component_lookups.h"

namespace hfi::core::input {

using SceneObjectUtil::GetComponentOrThrow;

void RectTransformBoxColliderSync::Awake() {
  collider = GetComponentOrThrow<runtime::BoxCollider>(sceneObject());
  OnRectSizeChanged();
}

void RectTransformBoxColliderSync::OnRectSizeChanged() {
  // Until Awake has found the collider there is nothing to resize; Awake then calls this itself to
  // catch up.
  if (!collider) return;
  const Rect rect = rectTransform().LocalRect();
  // A rectangle of -4 by 3 gives a collider of 4 by 3.
  collider->size = {glm::abs(rect.Size()), collider->size.z};
  collider->center = {rect.Center(), collider->center.z};
}

runtime::Bounds RectTransformBounds::Bounds() const {
  const auto* rectTransform = runtime::RectTransform::Of(sceneObject());
  const Rect rect = rectTransform ? rectTransform->LocalRect() : Rect();
  return {{rect.Center(), 0}, {rect.Size(), 0}};
}

void RecycleCanvasGroupNonInteractable::Event_ResetGroupForNonInteractable() {
  // On an inactive object nothing would ever switch the group back.
  if (*recycling || canvasGroup().Interactable() || !sceneObject().ActiveInHierarchy()) return;
  canvasGroup().SetInteractable(true);
  *recycling = true;
  StartRoutine(restoreAtEndOfFrame());
}

// Stopping the routine cancels its restore, so that is done here.
void RecycleCanvasGroupNonInteractable::OnDisable() {
  StopAllRoutines();
  restore();
}

runtime::CanvasGroup& RecycleCanvasGroupNonInteractable::canvasGroup() const {
  return GetComponentOrThrow<runtime::CanvasGroup>(sceneObject());
}

Routine RecycleCanvasGroupNonInteractable::restoreAtEndOfFrame() {
  co_yield WaitForEndOfFrame();
  restore();
}

void RecycleCanvasGroupNonInteractable::restore() {
  // Clearing the flag as it is read lets only one caller restore.
  if (std::exchange(*recycling, false)) {
    canvasGroup().SetInteractable(false);
  }
}

}  // namespace hfi::core::input
