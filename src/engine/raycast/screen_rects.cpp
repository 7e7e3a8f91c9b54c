/*
 * Measures where a box appears on the screen by projecting its eight corners. The corners go to
 * world space, are mapped through each mouse-through camera among the box's visual ancestors, and
 * are then projected by the cameras that draw its layer. The map of rectangles and the search for
 * the largest share this path, while `ElementScreenRect` projects directly for one camera.
 */
#include "engine/raycast/screen_rects.h"

#include "engine/raycast/hit_sources.h"
#include "engine/scene/interface_lookups.h"

namespace RayUtil {
namespace {

using runtime::Camera, SceneObjectUtil::Place;
using Corners = std::array<Vector3, 8>;

Corners getGlobalCorners(const Transform& transform, const Bounds& bounds) {
  const Matrix4 toWorld = transform.LocalToWorld();
  Corners corners = BoundsUtil::GetCorners3D(bounds);
  for (Vector3& corner : corners) {
    corner = runtime::MultiplyPoint(toWorld, corner);
  }
  return corners;
}

// Each result keeps its depth in `z`, which `IsClipped` needs.
Corners worldToScreenPoints(const Camera& camera, Corners corners) {
  for (Vector3& corner : corners) {
    corner = camera.WorldToScreenPoint(corner);
  }
  return corners;
}

bool IsClipped(const Camera& camera, const Corners& projected) {
  // One corner outside is enough: with a near plane at 0.3, a corner at depth 0.1 rules out the
  // whole box.
  return std::ranges::any_of(projected, [&camera](Vector3 point) {
    return point.z < camera.NearClip() || point.z > camera.FarClip();
  });
}

/// Where the camera's area shows the corners; none when the camera clips any of them.
std::optional<Corners> globalTransformThroughViewport(const IMousethroughCamera& mousethrough,
                                                      Corners corners) {
  const auto& area =
      SceneObjectUtil::GetComponentInterfaceOrThrow<IMousethroughArea>(mousethrough.VirtualParent());
  const Camera& camera = *mousethrough.Camera();
  corners = worldToScreenPoints(camera, corners);
  // Must come before the mapping below, which overwrites the depths.
  if (IsClipped(camera, corners)) return std::nullopt;
  for (Vector3& corner : corners) {
    corner = area.MousethroughScreenToGlobalPoint(corner);
  }
  return corners;
}

/// A view within a view is mapped by each of them in turn.
std::optional<Corners> ShownCorners(const LocalBox& box) {
  std::optional<Corners> corners = getGlobalCorners(*box.transform, box.bounds);
  // Goes from the inside out: once mapped, the corners are world points on the area's surface,
  // ready for the next camera further up. It stops as soon as a view clips them.
  for (Place place = box.transform; place && corners; place = SceneObjectUtil::VisualParent(place)) {
    if (const auto mousethrough = place->GetComponent<IMousethroughCamera>()) {
      corners = globalTransformThroughViewport(*mousethrough, *corners);
    }
  }
  return corners;
}

template <class Visitor>
void VisitScreenRects(const LocalBox& box, Visitor visit) {
  if (!box.transform) return;
  const std::optional<Corners> corners = ShownCorners(box);
  const int layer = box.transform->sceneObject().Layer();
  for (Camera* camera : Camera::All()) {
    // Mouse-through cameras are passed over, as their view is already accounted for in the mapped
    // corners.
    if (!runtime::HasLayer(camera->CullingMask(), layer) || camera->GetComponent<IMousethroughCamera>())
      continue;
    // A box clipped within a mouse-through view is still reported, with a default rectangle; one
    // clipped by this camera is not reported at all.
    if (!corners) {
      visit(*camera, ScreenRect());
    } else if (const Corners projected = worldToScreenPoints(*camera, *corners);
               !IsClipped(*camera, projected)) {
      visit(*camera, ScreenRect::RectContainingPoints(projected));
    }
  }
}

}  // namespace

ScreenRects GetScreenRects(const LocalBox& box) {
  ScreenRects rects;
  VisitScreenRects(box, [&rects](Camera& camera, const ScreenRect& rect) { rects[camera] = rect; });
  return rects;
}

ScreenRect GetLargestVisibleScreenRect(const LocalBox& box, Ref<Camera>& camera) {
  camera = nullptr;
  ScreenRect largest;
  VisitScreenRects(box, [&](Camera& candidate, const ScreenRect& rect) {
    const ScreenRect visible = ScreenRect::Intersection(candidate.PixelRect(), rect);
    // With visible areas of 40, 60 and 60, the third camera is kept.
    if (visible.Area() >= largest.Area()) {
      largest = visible;
      camera = candidate;
    }
  });
  return largest;
}

ScreenRect GetLargestVisibleScreenRect(const LocalBox& box) {
  Ref<Camera> camera;
  return GetLargestVisibleScreenRect(box, camera);
}

ScreenRect ElementScreenRect(const Camera& camera, const LocalBox& element) {
  if (!element.transform) return {};
  return ScreenRect::RectContainingPoints(
      worldToScreenPoints(camera, getGlobalCorners(*element.transform, {{}, element.bounds.size})));
}

}  // namespace RayUtil
