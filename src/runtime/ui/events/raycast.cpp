/*
 * Finds what lies under a screen point by casting at colliders through each enabled
 * `PhysicsRaycaster`, then asking each canvas for its graphics, and merges both into one list,
 * front to back. `EventSystem::RaycastAll` remembers its last answer and repeats it while neither
 * the point nor the hits revision changes. `StillScreenHits` serves many points instead: it
 * gathers each canvas's candidates once, in its constructor, and reuses them for each cast. Both
 * insert results in the same order, which settles ties.
 */
#include <algorithm>
#include <ranges>

#include "runtime/core/frame.h"
#include "runtime/core/statics.h"
#include "runtime/physics/physics.h"
#include "runtime/scene/camera.h"
#include "runtime/scene/transform.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/events/still_screen_hits.h"
#include "runtime/ui/graphic.h"

namespace runtime {
namespace {

struct Raycasting {
  // In the order of enabling. The pointers do not own, so `OnDisable` has to take them out.
  std::vector<PhysicsRaycaster*> raycasters;
  // Kept for their memory, as the pointer casts in every frame.
  std::vector<Graphic*> graphics;
  std::vector<RaycastHit> colliders;
  /// The last answer, which holds for its point until something that decides it changes.
  std::uint64_t answeredRevision = 0;
  Vector2 answeredPoint{};
  std::vector<RaycastResult> answer;
};

bool isInFront(const RaycastResult& a, const RaycastResult& b) {
  // Results without a camera come before those with one, and tie among themselves.
  if (!a.camera || !b.camera) return !a.camera && b.camera;
  // Depth outweighs distance: a hit 50 away through a camera of depth 2 goes before one 3 away
  // through a camera of depth 1.
  if (a.camera->Depth() != b.camera->Depth()) return a.camera->Depth() > b.camera->Depth();
  return a.distance < b.distance;
}

/// Of equals, the one added later goes in front.
void addInOrder(std::vector<RaycastResult>& results, RaycastResult result) {
  // `lower_bound` gives the first place whose result is not in front of the new one, which is
  // before its equals. It needs `results` to be sorted already, so everything has to be added
  // through here.
  const auto place = std::ranges::lower_bound(results, result, isInFront);
  results.insert(place, std::move(result));
}

/// `hits` are what the canvas finds at the point, back to front.
void addCanvasHits(Canvas& canvas, Vector2 screenPoint, const std::vector<Graphic*>& hits,
                   std::vector<RaycastResult>& results) {
  if (hits.empty()) return;

  const Vector2 pixel = canvas.ScreenToPixels(screenPoint).value_or(screenPoint);
  // One result serves all hits of the canvas and only its object changes. They therefore tie in
  // `isInFront`, and as they come back to front, the one drawn last ends up first.
  RaycastResult result{.object = nullptr,
                       .camera = canvas.WorldCamera(),
                       .worldPosition = MultiplyPoint(canvas.PixelsToWorld(), Vector3(pixel, 0)),
                       .worldNormal = -canvas.transform().Forward(),
                       .screenPosition = screenPoint};
  if (canvas.Mode() == CanvasMode::World) {
    // Measured from the origin of the same ray that is cast at colliders, so that graphics in the
    // world and colliders can be compared by distance.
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
  // A camera that covers only part of the screen finds nothing outside that part.
  if (!camera || !camera->IsActiveAndEnabled() || !camera->PixelRect().Contains(screenPoint)) return;

  std::vector<RaycastHit>& hits = Static<Raycasting>().colliders;
  hits.clear();
  // A collider's layer has to be in both masks. The reach is the depth between the clip planes: 99
  // for planes at 1 and 100.
  Physics::RaycastAll(camera->ScreenPointToRay(screenPoint), hits, camera->FarClip() - camera->NearClip(),
                      camera->CullingMask() & raycaster.eventMask);
  for (const RaycastHit& hit : hits) {
    addInOrder(results,
               {hit.collider->sceneObject(), camera, hit.distance, hit.point, hit.normal, screenPoint});
  }
}

}  // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  Raycasting& state = Static<Raycasting>();
  // The pointer is cast at in every frame, mostly where it was, over a screen that stands still.
  const std::uint64_t revision = HitsRevision();
  if (revision == state.answeredRevision && screenPoint == state.answeredPoint) {
    // The caller gets a copy, so what it does to `results` leaves the remembered answer alone.
    results.assign(state.answer.begin(), state.answer.end());
    return;
  }

  // Many colliders share their parents.
  const StillScene still;
  results.clear();
  // Colliders go in before graphics, so a graphic at the same camera depth and distance as a
  // collider is put in front of it.
  for (const PhysicsRaycaster* raycaster : state.raycasters) {
    castAtColliders(*raycaster, screenPoint, results);
  }
  std::vector<Graphic*>& hits = state.graphics;
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    hits.clear();
    canvas->FindHits(screenPoint, hits);
    addCanvasHits(*canvas, screenPoint, hits, results);
  }
  state.answer.assign(results.begin(), results.end());
  // This is the revision read before the cast. Should it move on during the cast, the next call
  // casts again.
  state.answeredRevision = revision;
  state.answeredPoint = screenPoint;
}

StillScreenHits::StillScreenHits() {
  for (Canvas* canvas : Canvas::InDrawOrder()) {
    canvases.emplace_back(canvas, HitCandidates(*canvas));
  }
}

// Only the walk over the canvases is saved here; colliders are cast at for each point. The order
// has to stay that of `EventSystem::RaycastAll`, or ties would come out differently.
void StillScreenHits::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
  results.clear();
  for (const PhysicsRaycaster* raycaster : Static<Raycasting>().raycasters) {
    castAtColliders(*raycaster, screenPoint, results);
  }
  std::vector<Graphic*> hits;
  for (const auto& [canvas, candidates] : canvases) {
    hits.clear();
    candidates.FindHits(screenPoint, hits);
    addCanvasHits(*canvas, screenPoint, hits, results);
  }
}

// Graphics of overlay canvases go in front of everything else, and of those the last found goes first.
SceneObject* StillScreenHits::FrontAt(Vector2 screenPoint) const {
  // Backwards through the draw order, so the canvas drawn last is asked first, and a hit there
  // spares the cast at colliders and the sorting.
  for (const auto& [canvas, candidates] : std::ranges::reverse_view(canvases)) {
    if (canvas->Mode() != CanvasMode::Overlay) continue;
    if (const Graphic* hit = candidates.FrontHit(screenPoint)) return &hit->sceneObject();
  }
  // No overlay canvas was hit, so camera depth and distance decide.
  std::vector<RaycastResult> results;
  RaycastAll(screenPoint, results);
  return results.empty() ? nullptr : results.front().object.Get();
}

void PhysicsRaycaster::OnEnable() { Static<Raycasting>().raycasters.push_back(this); }
void PhysicsRaycaster::OnDisable() { std::erase(Static<Raycasting>().raycasters, this); }

}  // namespace runtime
