/*
 * Finds positions, corners and world-space boxes for axis-aligned bounds, and draws a component's
 * box for debugging. The anchor overloads widen a direction on one or two axes to three, then
 * share one formula. A component's box reaches the corner-based transform through its object's
 * GlobalTransform.
 */
#include "engine/maths/bounds_util.h"

#include <boost/container_hash/hash.hpp>

#include "engine/maths/debug_draw_util.h"

runtime::Bounds ComponentBounds::Of(const Ref<ComponentBounds>& component) {
  return component ? component->Bounds() : runtime::Bounds{};
}

void ComponentBounds::DrawGizmos() const {
  if (alwaysDrawDebug) {
    // This call is virtual, so an override of the selected view also changes the always-on one.
    DrawGizmosSelected();
  }
}

void ComponentBounds::DrawGizmosSelected() const {
  DebugDrawUtil::DrawWireCube(transform(), Size(), Center(), debugDrawColor);
}

namespace BoundsUtil {

using namespace hfi::core::direction;

Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, Direction x) {
  return LocalPositionRelativeToAnchor(bounds, Direction3{.X = x});
}

Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, Direction2 anchor) {
  return LocalPositionRelativeToAnchor(bounds, Direction3{.X = anchor.X, .Y = anchor.Y});
}

Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, Direction3 anchor) {
  // The scaler supplies the signs. On one axis with center 1, extent 2 and sign 1 the result is 1
  // * 2 - 1 = 1, and the box placed there spans 0 to 4.
  return localPositionRelativeToAnchor(bounds, DirectionUtil::ToScaler(anchor));
}

Bounds LocalToGlobalBounds(const GlobalTransform& globalTransform, const Bounds& bounds) {
  const Vector3 first = globalTransform.TransformPoint(bounds.Min());
  const Vector3 second = globalTransform.TransformPoint(bounds.Max());
  // A turn can swap which corner is smaller: a half turn about z sends (0,0,0) and (2,1,0) to
  // (0,0,0) and (-2,-1,0), so the minimum and maximum are taken again on each axis.
  return Bounds::FromMinMax(glm::min(first, second), glm::max(first, second));
}

Bounds LocalToGlobalBounds(const ComponentBounds& componentBounds) {
  return LocalToGlobalBounds(GlobalTransform(componentBounds.transform()), componentBounds.Bounds());
}

std::array<Vector2, 4> GetCorners2D(const Bounds& bounds) {
  const Vector2 min(bounds.Min());
  const Vector2 max(bounds.Max());
  return {min, {min.x, max.y}, max, {max.x, min.y}};
}

std::array<Vector3, 8> GetCorners3D(const Bounds& bounds) {
  const Vector3 min = bounds.Min();
  const Vector3 max = bounds.Max();
  // After the first two come the corners with one maximum coordinate, then those with two. From
  // index 2 on, corners i and 9 - i are opposite.
  return {min,
          max,
          {min.x, min.y, max.z},
          {min.x, max.y, min.z},
          {max.x, min.y, min.z},
          {min.x, max.y, max.z},
          {max.x, min.y, max.z},
          {max.x, max.y, min.z}};
}

bool BoundsComparer::operator()(const Bounds& a, const Bounds& b) const {
  return runtime::Approximately(a.center, b.center) && runtime::Approximately(a.Extents(), b.Extents());
}

std::size_t BoundsComparer::operator()(const Bounds& bounds) const {
  const auto& [center, size] = bounds;
  return boost::hash_value(std::array{center.x, center.y, center.z, size.x, size.y, size.z});
}

}  // namespace BoundsUtil
