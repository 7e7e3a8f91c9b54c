/*
 * Converts between world, viewport and screen points, and builds the matrices, rays and visibility
 * test of a camera. `ViewSizeAt` is the common base: the projection, both viewport conversions and
 * the rays take their extents from it, so they agree on field of view, aspect and orthographic
 * size. Screen conversions go through viewport points and `PixelRect`. Enabled cameras are kept in
 * a shared list, which `OnEnable` and `OnDisable` maintain.
 */
#include "runtime/scene/camera.h"

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "runtime/device/screen.h"
#include "runtime/scene/enabled_list.h"
#include "runtime/scene/scene_object.h"

namespace runtime {

const std::vector<Camera*>& Camera::All() { return EnabledList<Camera>::All(); }

Ref<Camera> Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->sceneObject().Tag() == kMainCameraTag) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() {
  EnabledList<Camera>::Add(this);
  InvalidatePicture();
}

void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
  InvalidatePicture();
}

void Camera::SetClipPlanes(float near, float far) {
  SetVisibleProperty(nearClip, near);
  SetVisibleProperty(farClip, far);
}

Rect Camera::PixelRect() const {
  const Vector2 screen = Screen::Size();
  return Rect::FromMinMax(viewport.Min() * screen, viewport.Max() * screen);
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An empty rectangle has no ratio; 1 avoids dividing by zero.
  return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Vector2 Camera::ViewSizeAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return Vector2(Aspect(), 1) * (2 * halfHeight);
}

Matrix4 Camera::WorldToCamera() const {
  // The translation is applied first, then the inverse rotation, so the camera ends up at the
  // origin with its axes aligned.
  return glm::translate(glm::mat4_cast(glm::inverse(transform().Rotation())), -transform().Position());
}

Matrix4 Camera::Projection() const {
  const Vector2 half = ViewSizeAt(nearClip) / 2.0F;
  if (orthographic) return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 local = transform().InverseTransformDirection(world - transform().Position());
  const Vector2 viewSize = ViewSizeAt(local.z);
  // A perspective view shrinks to nothing at the camera's own depth, where the division below
  // would fail.
  if (viewSize.y == 0) return {0, 0, local.z};
  return {Vector2(local) / viewSize + 0.5F, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // Undoes `WorldToViewportPoint`: the centre, 0.5, maps to offset 0, and 1 to half the view size
  // at that depth.
  const Vector3 local((Vector2(point) - 0.5F) * ViewSizeAt(point.z), point.z);
  return transform().Position() + transform().TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = PixelRect();
  if (pixels.IsEmpty()) return {0, 0, point.z};
  return {(Vector2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
  // The view size at depth 1 gives the sideways offset per unit of depth. Orthographic rays are
  // all parallel to the view direction.
  const Vector2 slope = orthographic ? Vector2(0) : (point - 0.5F) * ViewSizeAt(1);
  return {ViewportToWorldPoint({point, nearClip}),
          transform().TransformDirection(glm::normalize(Vector3(slope, 1)))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

bool Camera::CanSee(const Bounds& worldBounds) const {
  const Matrix4 worldToClip = Projection() * WorldToCamera();
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0F, 1.0F}) {
      // The clip-space bounds -w <= x, y, z <= w give two planes per axis, as sums and differences
      // of matrix rows. They need no normalizing, because only the sign of the result counts.
      const Vector4 plane = glm::row(worldToClip, 3) + side * glm::row(worldToClip, axis);
      const float reach = glm::dot(glm::abs(Vector3(plane)), worldBounds.Extents());
      // `reach` is how far the box extends along the plane's normal: a centre at -3 with a reach
      // of 2 gives -1, so even the nearest corner is outside. A box that is outside without lying
      // wholly beyond a single plane still counts as seen.
      if (glm::dot(plane, Vector4(worldBounds.center, 1)) + reach < 0) return false;
    }
  }
  return true;
}

}  // namespace runtime
