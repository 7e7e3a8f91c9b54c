#pragma once

#include <optional>

#include "runtime/core/ref.h"
#include "runtime/maths/geometry.h"
#include "runtime/scene/component.h"

namespace runtime {

class Collider;

struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  /// From the ray's origin, in world units.
  float distance = 0;
  Ref<Collider> collider{};
  Ref<Transform> transform{};
};

/// A shape that rays can hit while it is active and enabled.
class Collider : public Component {
 public:
  virtual Bounds WorldBounds() const = 0;
  /// Where the ray enters the shape. A ray that starts inside does not hit it.
  virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) = 0;

 private:
  void OnEnable() final;
  void OnDisable() final;
};

/// A box in its object's local space. It may be flat. A change to its size or centre comes with a change to
/// its object's transform, or else with `InvalidateHits`.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vector3 size, Vector3 center = {}) : size(size), center(center) {}

  Vector3 size{1, 1, 1};
  Vector3 center;

  Bounds WorldBounds() const override;
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
};

}  // namespace runtime
