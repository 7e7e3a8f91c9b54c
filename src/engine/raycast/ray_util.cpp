/*
 * Finds what lies under a screen point, in one camera or in all of them. Cameras are picked by
 * their rectangles and sorted front to back; each is then raycast or left to its override, and
 * hits on mouse-through areas are followed into what they show. The full query collects every hit,
 * while the single one stops at the first camera that yields something. The camera and hit lists
 * are shared between calls, so a query over all cameras must not start another while it runs.
 */
#include "engine/raycast/ray_util.h"

#include <algorithm>

#include "runtime/input/input.h"
#include "runtime/physics/physics.h"

namespace RayUtil {
namespace {

using runtime::Camera, runtime::kDefaultRaycastLayers, runtime::LayerMask, runtime::RaycastHit;

// Emptied and refilled by each query instead of being created anew, which keeps their memory.
struct Scratch {
  std::vector<Ref<Camera>> cameras;
  std::vector<RaycastHit> hits;
};

template <class T>
int Compare(const T& a, const T& b) {
  // Gives -1, 0 or 1 and needs only `<`: for 2 and 5 it is 0 - 1 = -1.
  return static_cast<int>(b < a) - static_cast<int>(a < b);
}

float Reach(const Camera& camera) { return camera.FarClip() - camera.NearClip(); }

void RequireCamera(const Ref<Camera>& camera) {
  if (!camera) throw ArgumentNullException("camera");
}

/// Front to back. Valid until the next call.
const std::vector<Ref<Camera>>& CamerasAt(Vector2 screenPosition, bool allowOffCameraRectHits) {
  std::vector<Ref<Camera>>& cameras = Static<Scratch>().cameras;
  cameras.clear();
  for (Camera* camera : Camera::All()) {
    if (allowOffCameraRectHits || camera->PixelRect().Contains(screenPosition)) {
      cameras.emplace_back(camera);
    }
  }
  // Ids settle equal depths, so the order is the same each time although the sort is not stable.
  std::ranges::sort(cameras, [](const auto& a, const auto& b) { return SortCamerasByDepth(a, b) < 0; });
  return cameras;
}

void filterSafeRaycasts(std::vector<RaycastHit>& hits) {
  std::erase_if(hits, [](const RaycastHit& hit) {
    // The collider's presence comes first because the other two tests read through it.
    return !hit.collider || !hit.collider->Enabled() || !hit.collider->sceneObject().ActiveSelf();
  });
}

Ref<IMousethroughArea> AreaOf(const RaycastHit& hit) {
  return hit.transform ? hit.transform->GetComponent<IMousethroughArea>() : nullptr;
}

/// What the area shows behind the hit, each after what it shows in turn.
void getMousethroughCameraHits(IMousethroughArea& area, const RaycastHit& hit,
                               std::vector<CameraRaycastHit>& results) {
  // Nested views are written out before this level's own hits. If `behind` holds x and y, and x
  // shows z, the results gain z, x, y.
  const std::vector<CameraRaycastHit> behind = area.GetMousethroughHits(hit);
  for (const CameraRaycastHit& inner : behind) {
    if (const Ref<IMousethroughArea> nested = AreaOf(inner.Hit)) {
      getMousethroughCameraHits(*nested, inner.Hit, results);
    }
  }
  results.insert(results.end(), behind.begin(), behind.end());
}

std::optional<CameraRaycastHit> BestHitOf(const Ref<Camera>& camera, Vector2 screenPosition) {
  // An override has the last word: its answer is returned as it is, and when it is empty the
  // physics raycast is not tried instead.
  if (const auto custom = camera->GetComponent<IOverrideMouseManager>()) {
    return custom->GetBestHit({screenPosition, 0});
  }
  // `RaycastNearest` does not look at the culling mask, so it is applied here.
  const auto hit = RaycastNearest(*camera, screenPosition, camera->CullingMask() & kDefaultRaycastLayers);
  if (!hit) return std::nullopt;
  // When the area shows nothing behind the hit, the hit on its surface counts.
  return GetSingleMousethroughHit(*hit).value_or(CameraRaycastHit{camera, *hit});
}

}  // namespace

int SortCamerasByDepth(const Ref<Camera>& a, const Ref<Camera>& b) {
  // A missing camera compares as true against false, which gives 1 and puts it last; two missing
  // ones are equal.
  if (!a || !b) return Compare(!a, !b);
  // The arguments are swapped to put the greater depth first: depths 5 and 2 become Compare(2, 5)
  // = -1, so `a` leads.
  const int byDepth = Compare(b->Depth(), a->Depth());
  return byDepth != 0 ? byDepth : Compare(a.Id(), b.Id());
}

int SortHitsByDistance(const RaycastHit& a, const RaycastHit& b) { return Compare(a.distance, b.distance); }

void RaycastAllSorted(const Ref<Camera>& camera, Vector2 screenPoint, std::vector<RaycastHit>& hits) {
  RequireCamera(camera);
  const auto custom = camera->GetComponent<IOverrideMouseManager>();
  // A disabled camera takes this path even with an override; no ray is cast there, and the list is
  // only filtered.
  if (!custom || !camera->Enabled()) return RaycastAllSortedIgnoreOverride(camera, {screenPoint, 0}, hits);
  // The override's order is kept, so there is no sort by distance here.
  custom->GetHits({screenPoint, 0}, hits);
  filterSafeRaycasts(hits);
}

void RaycastAllSortedIgnoreOverride(const Ref<Camera>& camera, Vector3 screenPosition, LayerMask layerMask,
                                    std::vector<RaycastHit>& hits) {
  RequireCamera(camera);
  if (camera->Enabled()) {
    runtime::Physics::RaycastAll(camera->ScreenPointToRay(screenPosition), hits, Reach(*camera),
                                 layerMask & camera->CullingMask());
    std::ranges::sort(hits, {}, &RaycastHit::distance);
  }
  filterSafeRaycasts(hits);
}

void RaycastAllSortedIgnoreOverride(const Ref<Camera>& camera, Vector3 screenPosition,
                                    std::vector<RaycastHit>& hits) {
  RaycastAllSortedIgnoreOverride(camera, screenPosition, kDefaultRaycastLayers, hits);
}

std::optional<RaycastHit> RaycastNearest(const Camera& camera, Vector2 screenPoint, LayerMask layerMask) {
  return runtime::Physics::Raycast(camera.ScreenPointToRay(screenPoint), Reach(camera), layerMask);
}

RaycastQueryData RacastQueryInAllCameras(Vector2 screenPosition, bool allowOffCameraRectHits,
                                         std::vector<CameraRaycastHit> raycastList) {
  std::vector<RaycastHit>& hits = Static<Scratch>().hits;
  for (const Ref<Camera>& camera : CamerasAt(screenPosition, allowOffCameraRectHits)) {
    // `RaycastAllSorted` appends, so without this the previous camera's hits would be listed again
    // under this one.
    hits.clear();
    RaycastAllSorted(camera, screenPosition, hits);
    for (const RaycastHit& hit : hits) {
      if (const Ref<IMousethroughArea> area = AreaOf(hit)) {
        getMousethroughCameraHits(*area, hit, raycastList);
      }
      raycastList.push_back({camera, hit});
    }
  }
  return {std::move(raycastList)};
}

RaycastQueryData RacastQueryInAllCameras() {
  return RacastQueryInAllCameras(runtime::Input::MousePosition(), true);
}

std::optional<CameraRaycastHit> GetSingleHitInAllCameras(Vector2 screenPosition,
                                                         bool allowOffCameraRectHits) {
  for (const Ref<Camera>& camera : CamerasAt(screenPosition, allowOffCameraRectHits)) {
    if (auto hit = BestHitOf(camera, screenPosition)) return hit;
  }
  return std::nullopt;
}

std::optional<CameraRaycastHit> GetSingleMousethroughHit(const RaycastHit& baseHit) {
  const Ref<IMousethroughArea> area = AreaOf(baseHit);
  const auto behind = area ? area->GetBestHit(baseHit) : std::nullopt;
  if (!behind) return std::nullopt;
  // Follows areas until a hit shows nothing further. If A shows B and B shows C, the result is C;
  // if B shows nothing, it is B.
  return GetSingleMousethroughHit(behind->Hit).value_or(*behind);
}

void GetVisualHierarchy(const Ref<Transform>& transform, std::vector<Ref<Transform>>& hierarchy) {
  // Runs from the transform itself outwards, and a missing one adds nothing.
  for (SceneObjectUtil::Place place = transform; place; place = SceneObjectUtil::VisualParent(place)) {
    hierarchy.emplace_back(place->transform());
  }
}

}  // namespace RayUtil
