/*
 * Turns a content's target data and screen position into a card that the renderer manager draws. A
 * new position is converted to world space and stored, and reaches the card only when
 * updateCards() writes it into the configuration with scale and visibility. Area queries take the
 * card's bounds from the manager's template provider and leave the projection to the camera or
 * canvas variant.
 */
#include "input/zoom/renderer_content.h"

#include "engine/screen/engine_gui_util.h"
#include "foundation/lookup/finder.h"

namespace hfi::core::ui::moz {

ScreenRect MozContentRendererBase::GetScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition) {
  if (!Active()) throw InvalidOperationException("Our screen area cannot be queried while we're inactive!");
  // Before it has started, it registers now; without a manager in the scene there is nothing to ask.
  if (!manager() && !Finder::TryFind<rendererManagement::RendererManager>()) {
    throw InvalidOperationException("No manager available for some reason!");
  }
  register_();

  if (!held->mockRenderConfig) {
    // Made once and reused for later queries. An override has to include a
    // VisibilityConfiguration, because the result of the lookup below is dereferenced.
    held->mockRenderConfig = generateMockRenderConfigData();
  }
  const auto config = held->mockRenderConfig->GetOne<VisibilityConfiguration>();
  return getScreenAreaOccupiedAtRootPosition(
      rootScreenPosition, manager()->TemplateProvider()->GetBoundsForData(TargetData(), *config));
}

void MozContentRendererBase::updateCards(rendererManagement::CardMap& cards) {
  // The comparison uses the source data and not the clone. The clone is a separate object, so
  // comparing with that would make a new one on each update.
  if (held->currentlyShownSourceData != TargetData()) {
    held->currentlyShownSourceData = TargetData();
    held->currentlyShownData = TargetData() ? generateShownDataForTargetData(TargetData()) : nullptr;
  }
  if (held->currentlyShownData) {
    updateRenderConfigData(getConfig(cards, held->currentlyShownData));
  }
}

void MozContentRendererBase::updateRenderConfigData(VisibilityConfiguration& config) const {
  // An inactive content that still has data keeps its configuration, with Show set to false.
  config.Show = Active();
  config.Transform = GlobalTransform(getRenderConfigReferenceTransform());
  // The transform was assigned afresh just above, so the scale does not build up over updates: a
  // reference scale of 0.5 with a targetScale of 3 gives 1.5 each time.
  config.Transform.scale *= targetScale;
  config.Transform.position = targetWorldPosition.value_or(config.Transform.position);
}

MozData MozContentRendererBase::generateMockRenderConfigData() const {
  return data::composition::DataComposition::Create(std::make_shared<VisibilityConfiguration>());
}

namespace cameraspace {

void MozCamSpaceContentRendererBase::setRootScreenPosition(Vector2 newRootScreenPosition) {
  targetWorldPosition = contentCamera->ScreenToWorldPoint({newRootScreenPosition, cameraDepth});
}

ScreenRect MozCamSpaceContentRendererBase::getScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition,
                                                                               Bounds cardBounds) {
  // The bounds are a copy, so scaling them stays local: a width of 2 at a targetScale of 1.5
  // becomes 3. The canvas variant hands the scale on instead.
  cardBounds.size *= targetScale;
  return MozUtil::AreaBeforeCamera(rootScreenPosition, cardBounds,
                                   GlobalTransform(getRenderConfigReferenceTransform()), *contentCamera,
                                   cameraDepth);
}

}  // namespace cameraspace

namespace canvasspace {

void MozCanvasContentRendererBase::setRootScreenPosition(Vector2 newRootScreenPosition) {
  transform().SetLocalPosition(
      {EngineGUIUtil::ScreenPointToCanvasPoint(newRootScreenPosition, *contentCanvas), 0});
  // Read back after the move, since the canvas point is local and the card needs a world position.
  // Read any earlier, it would be the previous place.
  targetWorldPosition = transform().Position();
}

ScreenRect MozCanvasContentRendererBase::getScreenAreaOccupiedAtRootPosition(Vector2 rootScreenPosition,
                                                                             Bounds cardBounds) {
  ScreenRect area = MozUtil::AreaOnCanvas(rootScreenPosition, cardBounds, getRenderConfigReferenceTransform(),
                                          transform(), *contentCanvas, targetScale);
  for (const ScreenRect& additional : getAllAdditionalScreenRectsForRootScreenPosition(rootScreenPosition)) {
    // The area grows to cover both: a card from 0 to 100 and an extra from 120 to 180 give 0 to
    // 180, gap included.
    area.Encapsulate(additional);
  }
  return area;
}

}  // namespace canvasspace
}  // namespace hfi::core::ui::moz
