/*
 * Converts points, vectors and rectangles between screen pixels, counted from the bottom left, and
 * canvas units, counted from the centre. Positions are both scaled and moved by half a size,
 * because the origins differ; sizes are only scaled. Boxes in a scene reach the canvas either
 * through what the cameras show or through the canvas's own transform. The last two functions stay
 * in pixels and serve to keep one rectangle inside another.
 */
#include "engine/screen/engine_gui_util.h"

#include "engine/raycast/camera_util.h"
#include "engine/raycast/screen_rects.h"
#include "runtime/core/format.h"
#include "runtime/device/screen.h"

namespace hfi::core::ui::EngineGUIUtil {
namespace {

Rect RectAround(Vector2 center, Vector2 size) {
  return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// Negative past the lower edge, positive past the upper one, zero inside. Against a boundary from
// 0 to 1920, a rectangle from 1800 to 2000 gives 80 and one from -30 to 170 gives -30. For a
// rectangle larger than the boundary the result is the distance between the centres, so
// subtracting it centres the rectangle.
float Overflow(const ScreenRect& rect, const ScreenRect& boundary, runtime::Axis axis, bool mayBeLarger) {
  if (rect.Size()[axis] > boundary.Size()[axis]) {
    if (mayBeLarger) return rect.Center()[axis] - boundary.Center()[axis];
    throw ArgumentException(runtime::Format(
        "smallerRect is not smaller than boundaryRect! smallerRect.{0}: {1}; boundaryRect.{0}: {2}",
        axis == runtime::kHorizontal ? "Width" : "Height", rect.Size()[axis], boundary.Size()[axis]));
  }
  const float below = rect.Min()[axis] - boundary.Min()[axis];
  return below < 0 ? below : std::max(0.0F, rect.Max()[axis] - boundary.Max()[axis]);
}

}  // namespace

Vector2 getCanvasSize(const Canvas& canvas) { return canvas.RootCanvas().rectTransform().Size(); }

Vector2 CanvasVectorToScreenVector(Vector2 vector, const Canvas& canvas) {
  return vector * canvas.PixelRect().Size() / getCanvasSize(canvas);
}

ScreenRect CanvasRectToScreenRect(const Rect& canvasRect, const Canvas& canvas) {
  // Adding half the canvas moves the origin to the bottom left before scaling. With a canvas of
  // 960 by 540 shown at 1920 by 1080, the corner (-100, -50) becomes (380, 220), then (760, 440).
  const Vector2 corner = CanvasVectorToScreenVector(canvasRect.Min() + getCanvasSize(canvas) / 2.0F, canvas);
  const Vector2 size = CanvasVectorToScreenVector(canvasRect.Size(), canvas);
  return {corner.x, corner.y, size.x, size.y};
}

Vector2 ScreenPointToCanvasPoint(Vector2 point, const Canvas& canvas) {
  // With those same sizes, pixel (1440, 540) is (0.75, 0.5) of the screen; less a half that is
  // (0.25, 0), or (240, 0) in canvas units.
  return getCanvasSize(canvas) * (point / runtime::Screen::Size() - 0.5F);
}

Rect ScreenRectToCanvasRect(const ScreenRect& screenRect, const Canvas& canvas) {
  return RectAround(ScreenPointToCanvasPoint(screenRect.Center(), canvas),
                    screenRect.Size() / runtime::Screen::Size() * getCanvasSize(canvas));
}

Rect GetCanvasRect(const Ref<ComponentBounds>& bounds, const Canvas& canvas) {
  if (!bounds) throw MissingReferenceException("The bounds component cannot be null.");
  return ScreenRectToCanvasRect(RayUtil::GetLargestVisibleScreenRect(bounds), canvas);
}

Rect GetBoundsAsCanvasRect(const Bounds& bounds, const GlobalTransform& boundsContainer,
                           const Canvas& canvas) {
  // Goes through world space into the canvas's space, where the depth is dropped.
  const auto onCanvas = [&](Vector3 corner) {
    return Vector2(canvas.transform().InverseTransformPoint(boundsContainer.TransformPoint(corner)));
  };
  return Rect::FromMinMax(onCanvas(bounds.Min()), onCanvas(bounds.Max()));
}

Rect GetBoundsAsCanvasRect(const Bounds& bounds, const Transform& boundsContainer, const Canvas& canvas) {
  return GetBoundsAsCanvasRect(bounds, GlobalTransform(boundsContainer), canvas);
}

ScreenRect GetScreenRectForCanvasBoundsAtRootScreenPosition(Vector2 rootScreenPosition, Bounds targetBounds,
                                                            const GlobalTransform& boundsContainerTransform,
                                                            const Canvas& canvas, float targetScale) {
  // The bounds were passed by value, so the caller's keep their size. The centre stays put while
  // the box grows around it.
  targetBounds.size *= targetScale;
  const Rect rect = GetBoundsAsCanvasRect(targetBounds, boundsContainerTransform, canvas);
  // A root in the middle of the screen gives no shift.
  const Vector2 shift = ScreenPointToCanvasPoint(rootScreenPosition, canvas);
  return CanvasRectToScreenRect(RectAround(rect.Center() + shift, rect.Size()), canvas);
}

Vector2 PositionRectWithinRect(const ScreenRect& elementRect, const ScreenRect& boundaryRect) {
  return camera::CameraUtil::PositionWithinScreenRect(boundaryRect, elementRect.Size(), elementRect.Center());
}

Vector2 GetScreenRectOutOfBoundsDimensions(const ScreenRect& smallerRect, const ScreenRect& boundaryRect,
                                           bool overExtendFailsSilently) {
  return {Overflow(smallerRect, boundaryRect, runtime::kHorizontal, overExtendFailsSilently),
          Overflow(smallerRect, boundaryRect, runtime::kVertical, overExtendFailsSilently)};
}

}  // namespace hfi::core::ui::EngineGUIUtil
