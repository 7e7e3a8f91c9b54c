#pragma once

#include <optional>
#include <string>

#include "engine/screen/screen_rect.h"
#include "runtime/scene/camera.h"

namespace hfi::core::camera::CameraUtil {

/// The nearest centre at which an item of `size` lies within the range; the middle where it cannot.
inline float positionWithinBounds(float position, float size, float min, float max) {
  if (max <= min || size >= max - min) return (min + max) / 2;
  return std::min(max - size / 2, std::max(min + size / 2, position));
}

inline Vector2 PositionWithinScreenRect(const ScreenRect& screenRect, Vector2 itemScreenSize,
                                        Vector2 screenPoint) {
  return {positionWithinBounds(screenPoint.x, itemScreenSize.x, screenRect.XMin(), screenRect.XMax()),
          positionWithinBounds(screenPoint.y, itemScreenSize.y, screenRect.YMin(), screenRect.YMax())};
}

/// Depth is not tested, so a point behind the camera can count as inside.
inline bool IsInViewport(const runtime::Camera& camera, Vector3 position,
                         const Rect& viewport = {0, 0, 1, 1}) {
  return viewport.Contains(Vector2(camera.WorldToViewportPoint(position)));
}

inline Vector2 CameraSizeAtDepth(const runtime::Camera& camera, float z) { return camera.ViewSizeAt(z); }

/// What is wrong with a transform that is to follow the screen. Every transform is accepted.
inline std::optional<std::string> ValidateScreenTransform(const Transform& /*transform*/,
                                                          const runtime::Camera& /*camera*/) {
  return std::nullopt;
}

}  // namespace hfi::core::camera::CameraUtil
