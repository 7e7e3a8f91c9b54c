#pragma once

#include <optional>

#include "engine/maths/bounds_util.h"
#include "engine/screen/screen_rect.h"

/// Outlines in world space, for debugging. They never reach the app's own picture, only whoever listens to
/// `OnLine`. A shape without a colour takes that of the one before it.
namespace DebugDrawUtil {

inline constexpr int DEFAULT_CIRCLE_RESOLUTION = 32;

struct Line {
  Vector3 from;
  Vector3 to;
  Color color;
};

Event<const Line&>& OnLine();

/// Joins the points in order, and the last to the first.
void DrawLoop(std::span<const Vector3> points, std::optional<Color> color = std::nullopt);

void DrawWireCube(const IHFIElement& element, Color color = Color::White());
void DrawWireCube(const Transform& transform, Vector3 size, Color color);
void DrawWireCube(const Transform& transform, Vector3 size, Vector3 offset, Color color);
void DrawWireCube(const GlobalTransform& transform, Vector3 size, Vector3 offset, Color color);

void DrawWireCircle(Vector3 center, Vector3 axis, float radius, int resolution = DEFAULT_CIRCLE_RESOLUTION);
/// A square around `position` that faces as the plane does, and the plane's normal.
void DrawPlane(const runtime::Plane& plane, Vector3 position, float size);
/// On the camera's near plane.
void DrawScreenRect(const runtime::Camera& camera, const ScreenRect& screenRect,
                    std::optional<Color> color = std::nullopt);

}  // namespace DebugDrawUtil
