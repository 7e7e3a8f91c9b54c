/*
 * Shows data through a spawned copy of a template, which is destroyed once its data is no longer
 * the wanted one. Activating, deactivating and moving all end in dirtyUpdate(), which compares the
 * two and respawns if needed. The camera and canvas variants add only the mapping from screen
 * position to their own transform, and measure their area on the template, not on the copy.
 */
#include "input/zoom/simple_content.h"

#include "engine/scene/component_lookups.h"
#include "engine/screen/engine_gui_util.h"
#include "runtime/physics/collider.h"

namespace hfi::core::ui::moz {

void MozContentSimpleBase::Activate(MozData data) {
  MozContent::Activate(std::move(data));
  // This has to follow the base call, because dirtyUpdate() goes by TargetData().
  dirtyUpdate();
}

void MozContentSimpleBase::Deactivate() {
  MozContent::Deactivate();
  dirtyUpdate();
}

void MozContentSimpleBase::dirtyUpdate() {
  if (targetInstance) {
    // Keeps the copy when only the position changed. An override that returns an unequal
    // composition on each call would cause a respawn with every move.
    if (targetInstance->Data() == getDataCompositionForTargetInstance()) return;
    // The member is cleared along with the copy, so it does not point to a destroyed object if
    // there is no new data and the method returns below.
    Destroy(std::exchange(targetInstance, nullptr)->sceneObject());
  }
  if (!TargetData()) return;
  targetInstance = spawnPrefabInstance();
  configureTargetInstance(*targetInstance);
}

SubscriptionProvider& MozContentSimpleBase::spawnPrefabInstance() {
  const auto provider = targetPrefab ? targetPrefab->GetComponent<SubscriptionProvider>() : nullptr;
  // A missing template and a template without a provider both end here.
  if (!provider) {
    throw InvalidOperationException("No SubscriptionProvider on " +
                                    (targetPrefab ? targetPrefab->Name() : "null"));
  }
  SubscriptionProvider& instance = Instantiate(*provider, SceneObjectUtil::Place(targetInstanceParent).Get());
  // Drops the position inherited from the template, so that the copy sits at its parent's origin.
  instance.transform().SetLocalPosition({});
  return instance;
}

void MozContentSimpleBase::configureTargetInstance(SubscriptionProvider& instance) {
  instance.SetData(getDataCompositionForTargetInstance());
  // Runs after the data is set, so colliders added while setting it are found too. Inactive ones
  // are included, as they could be activated later.
  for (const auto& collider : instance.GetComponentsInChildren<runtime::Collider>(Inactive::Include)) {
    collider->SetEnabled(false);
  }
  // Multiplies the template's own scale, so 0.8 with a targetScale of 2 gives 1.6. It must run
  // once per copy, or the factor would compound.
  instance.transform().SetLocalScale(instance.transform().LocalScale() * targetScale);
}

Bounds MozContentSimpleBase::getTargetPrefabBounds() const {
  return ComponentBounds::Of(targetPrefab->GetComponent<ComponentBounds>());
}

namespace cameraspace {

void MozCamSpaceContentSimple::SetRootScreenPosition(Vector2 newRootScreenPosition) {
  const Vector3 position = contentCamera->ScreenToWorldPoint({newRootScreenPosition, cameraDepth});
  if (runtime::Approximately(position, transform().Position())) return;
  transform().SetPosition(position);
  dirtyUpdate();
}

ScreenRect MozCamSpaceContentSimple::GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) {
  if (!Active()) throw InvalidOperationException("No meaningful answer is possible!");
  // Rebuilds the transform from the template below the parent, with the same factor that the copy
  // receives.
  GlobalTransform shown = LocalTransform(targetPrefab->transform()).ToGlobal(targetInstanceParent);
  shown.scale *= targetScale;
  return MozUtil::AreaBeforeCamera(rootScreenPosition, getTargetPrefabBounds(), shown, *contentCamera,
                                   cameraDepth);
}

}  // namespace cameraspace

namespace canvasspace {

void MozCanvasContentSimple::SetRootScreenPosition(Vector2 newRootScreenPosition) {
  auto& rect = SceneObjectUtil::GetComponentOrThrow<RectTransform>(sceneObject());
  const Vector2 position = EngineGUIUtil::ScreenPointToCanvasPoint(newRootScreenPosition, *contentCanvas);
  if (runtime::Approximately(position, rect.AnchoredPosition())) return;
  rect.SetAnchoredPosition(position);
  dirtyUpdate();
}

ScreenRect MozCanvasContentSimple::GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) {
  return MozUtil::AreaOnCanvas(rootScreenPosition, getTargetPrefabBounds(), *targetInstanceParent,
                               transform(), *contentCanvas, targetScale);
}

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
