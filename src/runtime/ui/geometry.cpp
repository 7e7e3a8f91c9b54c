/*
 * Arithmetic for placing UI in the plane: alignment shares, margins, and affine mappings with
 * their inverse and product. Rectangles start at their bottom left, with y pointing up.
 */
#include "runtime/ui/geometry.h"

namespace runtime {

Vector2 AlignmentOf(TextAnchor anchor) {
  const int index = static_cast<int>(anchor);
  // Relies on the enum's order, three to a row from the top: `MiddleRight` is 5, which gives (2,
  // 1) / 2 = (1, 0.5).
  return Vector2(index % 3, index / 3) / 2.0F;
}

Rect RectOffset::Shrink(const Rect& rect) const {
  // Margins wider than the rectangle give a negative size, which callers have to clamp.
  return {rect.x + left, rect.y + bottom, rect.width - left - right, rect.height - top - bottom};
}

Rect Affine2::Apply(const Rect& rect) const {
  const Vector2 center = Apply(rect.Center());
  // Absolute values make turned axes add up: a 4 by 2 rectangle turned by 90 degrees gets extents
  // of (1, 2).
  const Vector2 extents = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
  return Rect::FromMinMax(center - extents, center + extents);
}

std::optional<Vector2> Affine2::Unapply(Vector2 point) const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-12F) return std::nullopt;
  const Vector2 offset = point - origin;
  // Cramer's rule, which divides by the determinant; hence the check above.
  return Vector2(offset.x * yAxis.y - offset.y * yAxis.x, offset.y * xAxis.x - offset.x * xAxis.y) /
         determinant;
}

Affine2 Affine2::operator*(const Affine2& inner) const {
  return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
          Apply(inner.origin)};
}

}  // namespace runtime
