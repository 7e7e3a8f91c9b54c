#pragma once

#include <optional>

#include "runtime/maths/geometry.h"

namespace runtime {

/// Also the index of that coordinate in a vector.
enum Axis { kHorizontal = 0, kVertical = 1 };

/// Where something sits in a box that is larger than it.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// The share of the spare room that lies to the left (x) and above (y).
Vector2 AlignmentOf(TextAnchor anchor);

/// A margin on each side of a rectangle.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;

  static constexpr RectOffset All(float margin) { return {margin, margin, margin, margin}; }
  static constexpr RectOffset Symmetric(float horizontal, float vertical) {
    return {horizontal, horizontal, vertical, vertical};
  }

  Vector2 Total() const { return {left + right, top + bottom}; }
  Rect Shrink(const Rect& rect) const;

  bool operator==(const RectOffset&) const = default;
};

/// A mapping of the plane: where the two unit axes point, and where the origin goes.
struct Affine2 {
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};
  Vector2 origin{};

  Vector2 Apply(Vector2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  /// The smallest upright rectangle around the mapped one.
  Rect Apply(const Rect& rect) const;
  /// The point that maps to `point`; none if the plane is squashed flat.
  std::optional<Vector2> Unapply(Vector2 point) const;
  bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  /// `inner` first, then this.
  Affine2 operator*(const Affine2& inner) const;
};

}  // namespace runtime
