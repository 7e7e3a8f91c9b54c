#pragma once

#include "runtime/vocabulary.h"

struct GlobalTransform;

/// A placement relative to a parent, as a value. The default is all zeros, which is not the identity.
struct LocalTransform {
  static const LocalTransform IdentityTransform;

  LocalTransform() = default;
  explicit LocalTransform(const Transform& transform);
  constexpr LocalTransform(Vector3 position, Vector3 scale, const Quaternion& rotation)
      : position(position), scale(scale), rotation(rotation) {}

  /// `t` is clamped to 0..1.
  static LocalTransform Lerp(const LocalTransform& start, const LocalTransform& end, float t);
  static bool isValidRotation(const Quaternion& rotation) { return rotation != Quaternion(0, 0, 0, 0); }

  void ApplyToTransform(Transform& transform) const;

  /// Where this placement lies under `context`; without one, the same three values.
  GlobalTransform ToGlobal(const Ref<Transform>& context) const;
  GlobalTransform ToGlobal(const GlobalTransform& context) const;

  /// Equal but for rounding, relative to each number's size.
  bool Approximately(const LocalTransform& other) const;
  /// Equal within a small fixed distance and angle.
  bool operator==(const LocalTransform& other) const;
  bool Equals(const Ref<Transform>& transform) const {
    return transform && *this == LocalTransform(*transform);
  }

  Vector3 position;
  Vector3 scale;
  Quaternion rotation{0, 0, 0, 0};
};

/// A placement in the world, as a value. Dividing by a scale of zero gives infinities, which are passed on.
struct GlobalTransform {
  static const GlobalTransform IdentityTransform;

  GlobalTransform() = default;
  explicit GlobalTransform(const Transform& transform);
  constexpr GlobalTransform(Vector3 position, Vector3 scale, const Quaternion& rotation)
      : position(position), scale(scale), rotation(rotation) {}

  static GlobalTransform Lerp(const GlobalTransform& start, const GlobalTransform& end, float t);

  /// Writes only what differs, so applying one snapshot every frame causes no redraws.
  void ApplyToTransform(Transform& transform) const;

  Vector3 TransformPoint(Vector3 localPoint) const { return rotation * (localPoint * scale) + position; }
  Vector3 TransformPoint(float x, float y, float z) const { return TransformPoint({x, y, z}); }
  Vector3 InverseTransformPoint(Vector3 globalPoint) const;

  /// This placement as seen from `context`; without one, the same three values.
  LocalTransform ToLocal(const Ref<Transform>& context) const;

  bool Approximately(const GlobalTransform& other) const;
  bool operator==(const GlobalTransform& other) const;
  bool Equals(const Ref<Transform>& transform) const {
    return transform && *this == GlobalTransform(*transform);
  }

  Vector3 position;
  Vector3 scale;
  Quaternion rotation{0, 0, 0, 0};
};
