/*
 * Builds screen rectangles around points, boxes and layout elements, and compares or joins them.
 * Whatever lies in the world is first reduced to its corners, which the camera projects to pixels;
 * the smallest upright rectangle around those is the result. The comparisons go through the
 * ordered edges and not the raw fields, so a rectangle with a negative size works like any other
 * there.
 */
#include "engine/screen/screen_rect.h"

#include "engine/maths/bounds_util.h"
#include "runtime/core/format.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/rect_transform.h"

using runtime::Camera;

namespace {

// Starts from the first point and not from zero, which would draw the screen's corner into the
// result. For no points the caller chooses the answer: RectContainingPoints passes an empty
// rectangle, SetFromPoints its own present value. Any z is dropped.
template <class Point>
ScreenRect Enclose(std::span<const Point> points, const ScreenRect& withoutPoints) {
  if (points.empty()) return withoutPoints;
  Vector2 min(points.front());
  Vector2 max = min;
  for (const Point& point : points) {
    min = glm::min(min, Vector2(point));
    max = glm::max(max, Vector2(point));
  }
  return Rect::FromMinMax(min, max);
}

}  // namespace

// Centre (100, 50) with dimensions (40, 20) gives X 80 and Y 40.
ScreenRect::ScreenRect(Vector2 center, Vector2 dimensions)
    : ScreenRect(center.x - dimensions.x / 2, center.y - dimensions.y / 2, dimensions.x, dimensions.y) {}

ScreenRect ScreenRect::RectContainingPoints(std::span<const Vector2> points) { return Enclose(points, {}); }

ScreenRect ScreenRect::RectContainingPoints(std::span<const Vector3> points) { return Enclose(points, {}); }

ScreenRect ScreenRect::Encapsulating(std::span<const ScreenRect> rects) {
  if (rects.empty()) throw InvalidOperationException("At least one rect must be provided! rects.Count: 0");
  // The first rectangle counts whatever its size, while Encapsulate skips later ones without a
  // positive width and height.
  ScreenRect all = rects.front();
  for (const ScreenRect& rect : rects.subspan(1)) {
    all.Encapsulate(rect);
  }
  return all;
}

ScreenRect ScreenRect::FromTransformedBoundsInCamera(const Bounds& bounds,
                                                     const GlobalTransform& boundsTransform,
                                                     const Camera& camera) {
  // Projects the corners one by one, because rotation and perspective can make any of them the
  // outermost on the screen.
  auto corners = BoundsUtil::GetCorners3D(bounds);
  for (Vector3& corner : corners) {
    corner = camera.WorldToScreenPoint(boundsTransform.TransformPoint(corner));
  }
  return RectContainingPoints(corners);
}

ScreenRect ScreenRect::FromWorldBoundsInCamera(const Bounds& worldSpaceBounds, const Camera& camera) {
  // The bounds are in world space already, so the identity transform leaves them as they are.
  return FromTransformedBoundsInCamera(worldSpaceBounds, GlobalTransform::IdentityTransform, camera);
}

ScreenRect ScreenRect::FromLayoutTransform(const runtime::RectTransform& layoutTransform,
                                           const Ref<Camera>& screenCamera) {
  if (!screenCamera) throw ArgumentNullException("screenCamera");
  auto corners = layoutTransform.WorldCorners();
  for (Vector3& corner : corners) {
    corner = screenCamera->WorldToScreenPoint(corner);
  }
  return RectContainingPoints(corners);
}

bool ScreenRect::Intersects(const ScreenRect& a, const ScreenRect& b) {
  // Two rectangles are apart if one ends before the other starts on either axis. The comparisons
  // are strict, so spans of 0 to 10 and 10 to 20 still meet.
  return !(a.XMin() > b.XMax() || a.XMax() < b.XMin() || a.YMin() > b.YMax() || a.YMax() < b.YMin());
}

ScreenRect ScreenRect::Intersection(const ScreenRect& a, const ScreenRect& b) {
  if (!Intersects(a, b)) return {};
  // Rectangles that only touch give a width or height of zero at the shared edge. Ask Intersects
  // to tell an empty overlap from none.
  return Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
}

bool ScreenRect::Contains(Vector2 point) const {
  return XMin() <= point.x && point.x <= XMax() && YMin() <= point.y && point.y <= YMax();
}

void ScreenRect::Encapsulate(const ScreenRect& otherRect) {
  // Also skips a negative size, even though such a rectangle covers an area. This rectangle's own
  // size is not checked, so an empty one still contributes its position.
  if (otherRect.Width <= 0 || otherRect.Height <= 0) return;
  *this = Rect::FromMinMax(glm::min(Min(), otherRect.Min()), glm::max(Max(), otherRect.Max()));
}

void ScreenRect::SetFromPoints(std::span<const Vector2> points) { *this = Enclose(points, *this); }

void ScreenRect::SetFromPoints(std::span<const Vector3> points) { *this = Enclose(points, *this); }

void ScreenRect::SetFromTransformedBoundsInCamera(const Bounds& bounds,
                                                  const GlobalTransform& boundsTransform,
                                                  const Camera& camera) {
  *this = FromTransformedBoundsInCamera(bounds, boundsTransform, camera);
}

std::string ScreenRect::ToString() const {
  return runtime::Format("ScreenRect: {0}, {1}, {2}x{3}", X, Y, Width, Height);
}
