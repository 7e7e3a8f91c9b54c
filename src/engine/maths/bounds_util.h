#pragma once

#include <array>

#include "data/records/direction.h"
#include "engine/maths/transform_snapshots.h"

/// Something with a box that is centred on its object's origin.
class IHFIElement : public virtual ISceneObject {
 public:
  /// In the object's own space.
  virtual Vector3 Size() const = 0;
};

/// Tells how much room its object takes up, in the object's own space.
class ComponentBounds : public Component {
 public:
  virtual runtime::Bounds Bounds() const = 0;
  /// All zero for a component that is missing.
  static runtime::Bounds Of(const Ref<ComponentBounds>& component);

  Vector3 Size() const { return Bounds().size; }
  Vector3 Extents() const { return Bounds().Extents(); }
  Vector3 Center() const { return Bounds().center; }
  Vector3 CenterAsGlobalPosition() const { return transform().TransformPoint(Center()); }

  /// For a debugging view of all objects, and of the one being inspected.
  virtual void DrawGizmos() const;
  virtual void DrawGizmosSelected() const;

  Color debugDrawColor{1, 0, 1, 1};
  bool alwaysDrawDebug = false;

 protected:
  virtual void awake() {}

 private:
  void Awake() final { awake(); }
};

namespace BoundsUtil {

/// Where to put an object so that its box lies on the signed side of the origin; 0 centres it on that axis.
inline Vector3 localPositionRelativeToAnchor(const Bounds& bounds, Vector3 signs) {
  return signs * bounds.Extents() - bounds.center;
}

Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, hfi::core::direction::Direction x);
Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, hfi::core::direction::Direction2 anchor);
Vector3 LocalPositionRelativeToAnchor(const Bounds& bounds, hfi::core::direction::Direction3 anchor);

/// The box between the two transformed extreme corners. It holds the whole box for right-angled turns only;
/// `Bounds::Transformed` does so always.
Bounds LocalToGlobalBounds(const GlobalTransform& globalTransform, const Bounds& bounds);
Bounds LocalToGlobalBounds(const ComponentBounds& componentBounds);

/// Clockwise from the bottom left.
std::array<Vector2, 4> GetCorners2D(const Bounds& bounds);
inline std::array<Vector2, 4> GetCorners(const Bounds& bounds) { return GetCorners2D(bounds); }
/// The minimum and the maximum come first.
std::array<Vector3, 8> GetCorners3D(const Bounds& bounds);

/// Equality and hash for containers keyed by boxes. Equality forgives rounding; the hash does not.
struct BoundsComparer {
  bool operator()(const Bounds& a, const Bounds& b) const;
  std::size_t operator()(const Bounds& bounds) const;
};

}  // namespace BoundsUtil
