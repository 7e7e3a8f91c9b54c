#pragma once

#include "engine/raycast/hit_sources.h"

/// What lies under a point of the screen. Once their lists have grown, the queries allocate nothing.
namespace RayUtil {

/// Negative when `a` comes first: the greater depth, then the smaller id. A missing camera comes last.
int SortCamerasByDepth(const Ref<runtime::Camera>& a, const Ref<runtime::Camera>& b);
int SortHitsByDistance(const runtime::RaycastHit& a, const runtime::RaycastHit& b);

/// Appends the camera's hits and sorts the whole list, unless an `IOverrideMouseManager` supplies them. Then
/// removes every hit whose collider is gone or switched off. Throws ArgumentException without a camera.
void RaycastAllSorted(const Ref<runtime::Camera>& camera, Vector2 screenPoint,
                      std::vector<runtime::RaycastHit>& hits);
/// `layerMask` narrows the camera's culling mask.
void RaycastAllSortedIgnoreOverride(const Ref<runtime::Camera>& camera, Vector3 screenPosition,
                                    runtime::LayerMask layerMask, std::vector<runtime::RaycastHit>& hits);
void RaycastAllSortedIgnoreOverride(const Ref<runtime::Camera>& camera, Vector3 screenPosition,
                                    std::vector<runtime::RaycastHit>& hits);

/// The nearest hit between the camera's clip planes on the given layers, whatever its culling mask.
std::optional<runtime::RaycastHit> RaycastNearest(const runtime::Camera& camera, Vector2 screenPoint,
                                                  runtime::LayerMask layerMask);

/// Camera by camera from the greatest depth, and within one from the nearest hit. What is seen through a
/// mouse-through area comes before the area. The hits are appended to `raycastList`: move an earlier result's
/// emptied list in to use its memory again.
RaycastQueryData RacastQueryInAllCameras(Vector2 screenPosition, bool allowOffCameraRectHits,
                                         std::vector<CameraRaycastHit> raycastList = {});
/// At the mouse, inside the cameras' rectangles or not.
RaycastQueryData RacastQueryInAllCameras();

/// The best hit of the frontmost camera that has one, even if another camera has a nearer one.
std::optional<CameraRaycastHit> GetSingleHitInAllCameras(Vector2 screenPosition, bool allowOffCameraRectHits);
/// The deepest hit behind a mouse-through area; none when `baseHit` is not on one.
std::optional<CameraRaycastHit> GetSingleMousethroughHit(const runtime::RaycastHit& baseHit);

/// Appends the transform, which may be missing, and its visual ancestors.
void GetVisualHierarchy(const Ref<Transform>& transform, std::vector<Ref<Transform>>& hierarchy);

}  // namespace RayUtil
