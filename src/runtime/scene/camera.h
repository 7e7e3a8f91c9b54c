#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/frame.h"
#include "runtime/maths/color.h"
#include "runtime/maths/geometry.h"
#include "runtime/scene/component.h"
#include "runtime/scene/layers.h"

namespace runtime {

inline constexpr std::string_view kMainCameraTag = "MainCamera";

/// Looks along its object's +Z. Screen points are pixels from the bottom left; viewport points run from 0 to
/// 1 across the camera's part of the screen. In both, z is the depth in front of the camera in world units.
class Camera : public Component {
 public:
  /// The enabled cameras, oldest first. Copy the list before doing what may enable or disable one.
  static const std::vector<Camera*>& All();
  /// The first enabled camera tagged `kMainCameraTag`.
  static Ref<Camera> Main();

  /// Cameras of greater depth are drawn later.
  float Depth() const { return depth; }
  void SetDepth(float value) { SetVisibleProperty(depth, value); }
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask value) { SetVisibleProperty(cullingMask, value); }
  /// Without one, what earlier cameras drew shows through.
  const std::optional<Color>& Background() const { return background; }
  void SetBackground(std::optional<Color> value) { SetVisibleProperty(background, value); }

  float NearClip() const { return nearClip; }
  float FarClip() const { return farClip; }
  void SetClipPlanes(float near, float far);
  /// Vertical, in degrees.
  float FieldOfView() const { return fieldOfView; }
  void SetFieldOfView(float degrees) { SetVisibleProperty(fieldOfView, degrees); }
  void SetOrthographic(bool value) { SetVisibleProperty(orthographic, value); }
  /// Half the height of an orthographic view, in world units.
  void SetOrthographicSize(float value) { SetVisibleProperty(orthographicSize, value); }

  /// The camera's part of the screen, in fractions of it.
  const Rect& Viewport() const { return viewport; }
  void SetViewport(const Rect& value) { SetVisibleProperty(viewport, value); }
  Rect PixelRect() const;
  float Aspect() const;
  /// The width and height in world units that the camera sees at that depth.
  Vector2 ViewSizeAt(float distance) const;

  /// The object's scale plays no part.
  Matrix4 WorldToCamera() const;
  Matrix4 Projection() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  Vector3 ViewportToScreenPoint(Vector3 point) const;
  Vector3 ScreenToViewportPoint(Vector3 point) const;
  /// Rays start on the near plane.
  Ray ViewportPointToRay(Vector2 point) const;
  Ray ScreenPointToRay(Vector2 point) const;

  /// False when the box lies wholly beyond one of the six planes that bound the view.
  bool CanSee(const Bounds& worldBounds) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  float depth = 0;
  LayerMask cullingMask = kAllLayers;
  std::optional<Color> background = Color::Black();
  float nearClip = 0.3F;
  float farClip = 1000;
  float fieldOfView = 60;
  bool orthographic = false;
  float orthographicSize = 5;
  Rect viewport{0, 0, 1, 1};
};

}  // namespace runtime
