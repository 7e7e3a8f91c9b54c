#include <algorithm>

#include "runtime/core/statics.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/camera.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/graphic.h"

namespace runtime {
namespace {

struct Raycasting {
  std::vector<PhysicsRaycaster*> raycasters;
  // Kept for their memory, as the pointer casts in every frame.
  std::vector<Graphic*> graphics;
  std::vector<RaycastHit> colliders;
};

bool isInFront(const RaycastResult& a, const RaycastResult& b) {
  if (!a.camera || !b.camera) return !a.camera && b.camera;
  if (a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() > b.camera->Depth();
  return a.distance < b.distance;
}

/// Of equals, the one added later goes in front.
void addInOrder(std::vector<RaycastResult>& results, RaycastResult result) {
  const auto place = std::ranges::lower_bound(results, result, isInFront);
  results.insert(place, std::move(result));
}

void castAtCanvas(Canvas& canvas, Vector2 screenPoint, std::vector<RaycastResult>& results) {
  std::vector<Graphic*>& hits = Static<Raycasting>().graphics;
  hits.clear();
  canvas.FindHits(screenPoint, hits);
  if (hits.empty()) return;

  const Vector2 pixel = canvas.ScreenToPixels(screenPoint).value_or(screenPoint);
  RaycastResult result{.object = nullptr,
                       .camera = canvas.WorldCamera(),
                       .worldPosition = MultiplyPoint(canvas.PixelsToWorld(), Vector3(pixel, 0)),
                       .worldNormal = -canvas.transform().Forward(),
                       .screenPosition = screenPoint};
  if (canvas.Mode() == CanvasMode::World) {
    result.distance =
        glm::distance(result.camera->ScreenPointToRay(screenPoint).origin, result.worldPosition);
  }
  for (const Graphic* graphic : hits) {
    result.object = graphic->sceneObject();
    addInOrder(results, result);
  }
}

void castAtColliders(const PhysicsRaycaster& raycaster, Vector2 screenPoint,
                     std::vector<RaycastResult>& results) {
  const Ref<Camera> camera = raycaster.GetComponent<Camera>();
  if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;

  std::vector<RaycastHit>& hits = Static<Raycasting>().colliders;
  hits.clear();
  Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), hits, camera->FarClip() - camera->NearClip(),
                      camera->CullingMask() & raycaster.eventMask);
  for (const RaycastHit& hit : hits) {
    addInOrder(results,
               {hit.collider->sceneObject(), camera, hit.distance, hit.point, hit.normal, screenPoint});
  }
}

}  // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  for (const PhysicsRaycaster* raycaster : Static<Raycasting>().raycasters) {
    castAtColliders(*raycaster, screenPoint, results);
  }
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    castAtCanvas(*canvas, screenPoint, results);
  }
}

void PhysicsRaycaster::OnEnable() { Static<Raycasting>().raycasters.push_back(this); }
void PhysicsRaycaster::OnDisable() { std::erase(Static<Raycasting>().raycasters, this); }

}  // namespace runtime
