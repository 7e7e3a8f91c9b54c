#pragma once

#include <span>
#include <string>

#include "engine/maths/transform_snapshots.h"

namespace runtime {
class Camera;
class RectTransform;
}  // namespace runtime

/// A rectangle in pixels from the bottom left of the screen. Unlike a `Rect`, it includes all its edges, and
/// its width and height may be negative: the edges always come out in order.
struct ScreenRect {
  ScreenRect() = default;
  ScreenRect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
  ScreenRect(Vector2 center, Vector2 dimensions);
  ScreenRect(const Rect& rect) : ScreenRect(rect.x, rect.y, rect.width, rect.height) {}

  /// All zero without points.
  static ScreenRect RectContainingPoints(std::span<const Vector2> points);
  static ScreenRect RectContainingPoints(std::span<const Vector3> points);
  /// Throws InvalidOperationException for an empty list.
  static ScreenRect Encapsulating(std::span<const ScreenRect> rects);

  static ScreenRect FromTransformedBoundsInCamera(const Bounds& bounds,
                                                  const GlobalTransform& boundsTransform,
                                                  const runtime::Camera& camera);
  static ScreenRect FromWorldBoundsInCamera(const Bounds& worldSpaceBounds, const runtime::Camera& camera);
  /// Throws ArgumentException without a camera.
  static ScreenRect FromLayoutTransform(const runtime::RectTransform& layoutTransform,
                                        const Ref<runtime::Camera>& screenCamera);

  /// Touching counts.
  static bool Intersects(const ScreenRect& a, const ScreenRect& b);
  /// All zero for rectangles that lie apart.
  static ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b);

  float XMin() const { return std::min(X, X + Width); }
  float XMax() const { return std::max(X, X + Width); }
  float YMin() const { return std::min(Y, Y + Height); }
  float YMax() const { return std::max(Y, Y + Height); }
  float Left() const { return XMin(); }
  float Right() const { return XMax(); }
  float Bottom() const { return YMin(); }
  float Top() const { return YMax(); }
  Vector2 Min() const { return {XMin(), YMin()}; }
  Vector2 Max() const { return {XMax(), YMax()}; }

  Vector2 Position() const { return {X, Y}; }
  void SetPosition(Vector2 position) { *this = {position.x, position.y, Width, Height}; }
  Vector2 Size() const { return {Width, Height}; }
  Vector2 Center() const { return Position() + Size() / 2.0F; }
  float Area() const { return Width * Height; }

  bool Contains(Vector2 point) const;
  /// Ignores a rectangle without a positive width and height.
  void Encapsulate(const ScreenRect& otherRect);
  /// Changes nothing without points.
  void SetFromPoints(std::span<const Vector2> points);
  void SetFromPoints(std::span<const Vector3> points);
  void SetFromTransformedBoundsInCamera(const Bounds& bounds, const GlobalTransform& boundsTransform,
                                        const runtime::Camera& camera);

  bool operator==(const ScreenRect&) const = default;
  std::string ToString() const;

  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};
