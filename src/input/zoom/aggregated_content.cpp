/*
 * Makes a group of zoom contents act as one: activation, deactivation and position go first to the
 * aggregate itself and then to each part, and its area is the union of its own and its parts'
 * areas. The parts are collected once, on first use. Subclasses decide how the aggregate's own
 * object moves, either through a camera or on a canvas.
 */
#include "input/zoom/aggregated_content.h"

#include "engine/scene/component_lookups.h"
#include "engine/screen/engine_gui_util.h"

namespace hfi::core::ui::moz {

void BaseMozContentAggregated::Activate(MozData data) {
  MozContent::Activate(data);
  for (const Ref<IMozContent>& part : subContents()) {
    part->Activate(data);
  }
}

void BaseMozContentAggregated::Deactivate() {
  MozContent::Deactivate();
  for (const Ref<IMozContent>& part : subContents()) {
    part->Deactivate();
  }
}

void BaseMozContentAggregated::SetRootScreenPosition(Vector2 newRootScreenPosition) {
  setRootScreenPosition(newRootScreenPosition);
  // Each part gets the same pixel, not one relative to the aggregate.
  for (const Ref<IMozContent>& part : subContents()) {
    part->SetRootScreenPosition(newRootScreenPosition);
  }
}

ScreenRect BaseMozContentAggregated::GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) {
  std::optional<ScreenRect> area = getScreenAreaOccupiedAtRootPosition(rootScreenPosition);
  for (const Ref<IMozContent>& part : subContents()) {
    // Hidden parts would stretch the area over room that nothing fills.
    if (!part->Active() || !shouldScreenAreaIncludeSubContent(*part)) continue;
    const ScreenRect partArea = part->GetScreenAreaOccupiedAtRootPosition(rootScreenPosition);
    // With no area of its own, the aggregate starts from its first part's, so an empty rectangle
    // at the origin never gets into the union.
    if (area) {
      area->Encapsulate(partArea);
    } else {
      area = partArea;
    }
  }
  if (area) return *area;
  Log::Error(
      "No valid rects or sub-rects for " + MozUtil::TextOf(*this) + "! Returning a (0,0,0x0) ScreenRect.",
      this);
  return {};
}

const std::vector<Ref<IMozContent>>& BaseMozContentAggregated::subContents() {
  auto& parts = *cachedSubContents;
  if (!parts) {
    // Inactive ones are included because a content's object is inactive while it holds no data.
    parts = GetComponentsInChildren<IMozContent>(Inactive::Include);
    // The search also finds this aggregate, which would otherwise call itself without end.
    std::erase_if(*parts, [this](const Ref<IMozContent>& part) { return part.Id() == Id(); });
  }
  return *parts;
}

namespace cameraspace {

Ref<Camera> MozCamSpaceContentAggregated::ContentCamera() {
  if (!contentCamera && Camera::Main()) {
    contentCamera = Camera::Main();
    Log::Warning(
        MozUtil::TextOf(*this) + " has no contentCamera, and takes " + MozUtil::TextOf(*contentCamera), this);
  }
  return contentCamera;
}

void MozCamSpaceContentAggregated::setRootScreenPosition(Vector2 newRootScreenPosition) {
  // The depth is the distance from the camera at which the pixel becomes a point in the world.
  transform().SetPosition(ContentCamera()->ScreenToWorldPoint({newRootScreenPosition, cameraDepth}));
}

}  // namespace cameraspace

namespace canvasspace {

Ref<Canvas> MozCanvasContentAggregated::ContentCanvas() {
  if (!contentCanvas) {
    contentCanvas = Canvas::Of(sceneObject());
  }
  return contentCanvas;
}

void MozCanvasContentAggregated::setRootScreenPosition(Vector2 newRootScreenPosition) {
  SceneObjectUtil::GetComponentOrThrow<RectTransform>(sceneObject())
      .SetAnchoredPosition(EngineGUIUtil::ScreenPointToCanvasPoint(newRootScreenPosition, *ContentCanvas()));
}

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
