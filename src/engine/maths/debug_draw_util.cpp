/*
 * Breaks wire shapes into single segments and hands each one to the listeners of `OnLine`. Every
 * shape ends in `DrawLine`, which stamps the segment with the shared pen's current colour. Only
 * `DrawLoop` changes that colour, before its first line, so it stays in force for later shapes
 * that bring none.
 */
#include "engine/maths/debug_draw_util.h"

#include "runtime/scene/camera.h"

namespace DebugDrawUtil {
namespace {

using runtime::AngleAxis, runtime::Normalized;

struct Pen {
  Color color = Color::White();
  Event<const Line&> onLine;
};

// The `Line` is a temporary that ends with this statement, so a listener that keeps it must copy
// it.
void DrawLine(Vector3 from, Vector3 to) { OnLine().Invoke({from, to, Static<Pen>().color}); }

// Takes any placement with a `TransformPoint`. The offset is in the placement's own space and is
// transformed along with the corners.
template <class Placement>
void DrawCube(const Placement& placement, Vector3 size, Vector3 offset, Color color) {
  const auto side = [&](float x) {
    // Neighbouring corners differ in one axis only, so a loop through them follows the edges and
    // not a diagonal. With size (2, 4, 6) and no offset, corner (1, 1, -1) becomes the local point
    // (1, 2, -3).
    std::array<Vector3, 4> corners{{{x, 1, 1}, {x, 1, -1}, {x, -1, -1}, {x, -1, 1}}};
    for (Vector3& corner : corners) {
      corner = placement.TransformPoint(offset + size / 2.0F * corner);
    }
    return corners;
  };

  const auto right = side(1);
  const auto left = side(-1);
  // This call sets the colour, and the left face and the four joining edges then inherit it, so it
  // has to come first.
  DrawLoop(right, color);
  DrawLoop(left);
  for (std::size_t index = 0; index < right.size(); ++index) {
    DrawLine(right[index], left[index]);
  }
}

}  // namespace

Event<const Line&>& OnLine() { return Static<Pen>().onLine; }

void DrawLoop(std::span<const Vector3> points, std::optional<Color> color) {
  if (color) {
    Static<Pen>().color = *color;
  }
  // The remainder closes the loop: of four points, index 3 joins back to 0. An empty span draws
  // nothing but has still set the colour.
  for (std::size_t index = 0; index < points.size(); ++index) {
    DrawLine(points[index], points[(index + 1) % points.size()]);
  }
}

void DrawWireCube(const IHFIElement& element, Color color) {
  DrawWireCube(element.transform(), element.Size(), color);
}

void DrawWireCube(const Transform& transform, Vector3 size, Color color) {
  DrawCube(transform, size, {}, color);
}

void DrawWireCube(const Transform& transform, Vector3 size, Vector3 offset, Color color) {
  DrawCube(transform, size, offset, color);
}

void DrawWireCube(const GlobalTransform& transform, Vector3 size, Vector3 offset, Color color) {
  DrawCube(transform, size, offset, color);
}

void DrawWireCircle(Vector3 center, Vector3 axis, float radius, int resolution) {
  // The minimum keeps the divisor of `step` at 2 or more.
  resolution = std::max(resolution, 3);
  axis = Normalized(axis);
  const Vector3 spoke = Vector3(axis.z, axis.x, axis.y) * radius;
  const float step = 360.0F / static_cast<float>(resolution - 1);

  Vector3 previous = center + spoke;
  for (int index = 1; index <= resolution; ++index) {
    const Vector3 next = center + AngleAxis(step * static_cast<float>(index), axis) * spoke;
    DrawLine(std::exchange(previous, next), next);
  }
}

void DrawPlane(const runtime::Plane& plane, Vector3 position, float size) {
  const Vector3 normal = plane.normal;
  const bool alongZ = runtime::Approximately(glm::abs(Normalized(normal)), runtime::kForward);
  // A normal along z has no cross product with forward, so up stands in for it.
  const Vector3 across = glm::cross(normal, alongZ ? runtime::kUp : runtime::kForward);
  // This is the distance from centre to corner, not half a side: a unit normal and size 2 give
  // sides of about 2.83.
  const Vector3 spoke = Normalized(across) * glm::length(normal) * size;

  const auto corner = [&](float degrees) { return position + AngleAxis(degrees, normal) * spoke; };
  DrawLoop(std::array{corner(0), corner(90), corner(180), corner(270)});
  DrawLine(position, position + normal);
}

void DrawScreenRect(const runtime::Camera& camera, const ScreenRect& screenRect, std::optional<Color> color) {
  const auto corner = [&](float x, float y) { return camera.ScreenToWorldPoint({x, y, camera.NearClip()}); };
  DrawLoop(
      std::array{corner(screenRect.Right(), screenRect.Top()),
                 corner(screenRect.Right(), screenRect.Bottom()),
                 corner(screenRect.Left(), screenRect.Bottom()), corner(screenRect.Left(), screenRect.Top())},
      color);
}

}  // namespace DebugDrawUtil
