/*
 * Containment, overlap, ray and transform calculations for the shapes, mostly done on their
 * minimum and maximum corners.
 */
#include "runtime/maths/geometry.h"

namespace runtime {

bool Rect::Contains(Vector2 point) const {
  return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vector2 min = glm::max(Min(), other.Min());
  // The outer max stops negative sizes: spans 0 to 2 and 5 to 6 give a width of 0 at 5.
  return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(ray.direction, normal);
  if (std::abs(approach) < 1e-6F) return std::nullopt;
  // Counted in lengths of `direction`, which need not be normalised, so it fits Ray::PointAt.
  const float distance = glm::dot(point - ray.origin, normal) / approach;
  return distance >= 0 ? std::optional(distance) : std::nullopt;
}

bool Bounds::Contains(Vector3 point) const {
  return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
}

void Bounds::Encapsulate(Vector3 point) {
  *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
  Encapsulate(other.Min());
  Encapsulate(other.Max());
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 reach;
  for (int axis = 0; axis < 3; ++axis) {
    // Taking absolute values keeps sides that a rotation turns in opposite directions from
    // cancelling out.
    reach += glm::abs(Vector3(matrix[axis]) * size[axis]);
  }
  return {MultiplyPoint(matrix, center), reach};
}

}  // namespace runtime
