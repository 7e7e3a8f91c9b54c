/*
 * Answers raycasts against boxes by moving the ray into the box's local space and intersecting it
 * with three pairs of parallel faces there. Colliders are in the shared enabled list from
 * `OnEnable` to `OnDisable`.
 */
#include "runtime/physics/collider.h"

#include <limits>

#include "runtime/scene/enabled_list.h"
#include "runtime/scene/transform.h"

namespace runtime {

namespace {

struct BoxEntry {
  float distance = -std::numeric_limits<float>::infinity();
  Vector3 normal;
};

/// Where a ray enters a box around the origin, in lengths of its direction.
std::optional<BoxEntry> EnterBox(const Ray& ray, Vector3 extents) {
  BoxEntry entry;
  float exit = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float speed = ray.direction[axis];
    // A ray parallel to these faces is either between them all along or misses; dividing by zero
    // is avoided.
    if (speed == 0) {
      if (std::abs(ray.origin[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    // The near side faces the oncoming ray. With extent 1, origin -5 and speed 2, the ray enters
    // at (-1 + 5) / 2 = 2 and leaves at (1 + 5) / 2 = 3.
    const float nearSide = -std::copysign(extents[axis], speed);
    const float distance = (nearSide - ray.origin[axis]) / speed;
    // The ray is inside once it has entered on every axis, so the latest entry counts, and its
    // face gives the normal.
    if (distance > entry.distance) {
      entry = {distance, {}};
      entry.normal[axis] = -glm::sign(speed);
    }
    exit = std::min(exit, (-nearSide - ray.origin[axis]) / speed);
  }
  // A negative entry means that the ray starts inside the box or beyond it; both are misses.
  if (entry.distance < 0 || entry.distance > exit) return std::nullopt;
  return entry;
}

}  // namespace

void Collider::OnEnable() { EnabledList<Collider>::Add(this); }

void Collider::OnDisable() { EnabledList<Collider>::Remove(this); }

Bounds BoxCollider::WorldBounds() const {
  return Bounds{center, glm::abs(size)}.Transformed(transform().LocalToWorld());
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) {
  // A box that is scaled to nothing has no local space in which to meet the ray.
  if (glm::determinant(transform().LocalToWorld()) == 0) return std::nullopt;

  const Vector3 direction = Normalized(ray.direction);
  const Matrix4 toLocal = transform().WorldToLocal();
  // The local direction is not normalized again, so distances stay in world units: at scale 2 it
  // is 0.5 long, and a face 1 local unit away is met at 2.
  const Ray local{MultiplyPoint(toLocal, ray.origin) - center, MultiplyVector(toLocal, direction)};
  const std::optional<BoxEntry> entry = EnterBox(local, glm::abs(size) / 2.0F);
  if (!entry || entry->distance > maxDistance) return std::nullopt;

  // The transposed inverse keeps the normal perpendicular to its face under uneven scale.
  return RaycastHit{.point = ray.origin + direction * entry->distance,
                    .normal = Normalized(MultiplyVector(glm::transpose(toLocal), entry->normal)),
                    .distance = entry->distance,
                    .collider = this,
                    .transform = transform()};
}

}  // namespace runtime
