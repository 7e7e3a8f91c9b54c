#pragma once

#include <optional>

#include "runtime/maths/vector.h"

namespace runtime {

/// `x` and `y` are the bottom left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }

  /// The top and right edges lie outside.
  bool Contains(Vector2 point) const;
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction = kForward;

  Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vector3 normal = kUp;
  Vector3 point;

  /// How far along the ray the plane lies; none when it is parallel or behind.
  std::optional<float> Raycast(const Ray& ray) const;
};

/// A box whose sides follow the axes.
struct Bounds {
  Vector3 center;
  Vector3 size;

  static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2.0F, max - min}; }

  Vector3 Extents() const { return size / 2.0F; }
  Vector3 Min() const { return center - Extents(); }
  Vector3 Max() const { return center + Extents(); }

  bool Contains(Vector3 point) const;
  void Encapsulate(Vector3 point);
  void Encapsulate(const Bounds& other);
  /// The smallest bounds that hold this box once it is transformed.
  Bounds Transformed(const Matrix4& matrix) const;

  bool operator==(const Bounds&) const = default;
};

}  // namespace runtime
