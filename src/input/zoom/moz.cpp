/*
 * Works out where a zoom content goes and how much of the screen it would cover there. A position
 * passes through the offsets and is then corrected against the outer bounds, for which the content
 * must measure itself at a position it has not yet taken. The area helpers make that possible by
 * computing with a moved copy of the container's transform.
 */
#include "input/zoom/moz.h"

#include "engine/screen/engine_gui_util.h"

namespace hfi::core::ui::moz::MozUtil {

Vector2 GetAdjustedMozContentPosition(IMozContent& content, Vector2 contentScreenPosition,
                                      const IMozSource& source, const std::optional<ScreenRect>& outerBounds,
                                      OffsetSources offsetSources) {
  // Each offset changes the position in place, so the next one starts from its result. Disabled
  // ones are skipped at each call, so they can be switched at run time.
  for (const Ref<IMozContentPositionOffsetSource>& offset : offsetSources) {
    if (const Ref<Component> component = offset.As<Component>(); component && component->Enabled()) {
      offset->OffsetContentScreenPosition(content, source, contentScreenPosition);
    }
  }
  if (!outerBounds) return contentScreenPosition;

  // Measured at the offset position, since the offsets may have pushed the content over an edge.
  const ScreenRect area = content.GetScreenAreaOccupiedAtRootPosition(contentScreenPosition);
  // A content that sticks out 30 pixels on the right moves 30 to the left.
  return contentScreenPosition - EngineGUIUtil::GetScreenRectOutOfBoundsDimensions(area, *outerBounds);
}

void SetAndAdjustContentPosition(IMozContent& content, Vector2 contentScreenPosition,
                                 const IMozSource& source, const std::optional<ScreenRect>& outerBounds,
                                 OffsetSources offsetSources) {
  content.SetRootScreenPosition(
      GetAdjustedMozContentPosition(content, contentScreenPosition, source, outerBounds, offsetSources));
}

ScreenRect AreaBeforeCamera(Vector2 rootScreenPosition, const Bounds& bounds, GlobalTransform container,
                            const Camera& camera, float depth) {
  // The container is a copy, so the real object stays where it is.
  container.position = camera.ScreenToWorldPoint({rootScreenPosition, depth});
  return ScreenRect::FromTransformedBoundsInCamera(bounds, container, camera);
}

ScreenRect AreaOnCanvas(Vector2 rootScreenPosition, const Bounds& bounds, const Transform& container,
                        const Transform& root, const Canvas& canvas, float scale) {
  // As it would lie with the root in the centre of the canvas, which is not the origin of the world.
  GlobalTransform centred(container);
  // With the canvas at x 100, the root at 40 and the container at 45, the copy lands at 105, still
  // 5 from its root.
  centred.position += canvas.transform().Position() - root.Position();
  return EngineGUIUtil::GetScreenRectForCanvasBoundsAtRootScreenPosition(rootScreenPosition, bounds, centred,
                                                                         canvas, scale);
}

std::string TextOf(const Component& component) {
  return component.sceneObject().Name() + " (" + TypeOf(component).FullName() + ")";
}

}  // namespace hfi::core::ui::moz::MozUtil
