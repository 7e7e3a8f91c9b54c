/*
 * Tests a ray against the enabled colliders whose layer is in the mask. Both queries share one
 * walk over the list and differ in what they do with a hit: one keeps the nearest, the other
 * appends it.
 */
#include "runtime/physics/physics.h"

#include "runtime/scene/enabled_list.h"
#include "runtime/scene/scene_object.h"
#include "runtime/scene/transform.h"

namespace runtime::Physics {

namespace {

template <class Visitor>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask layers, Visitor visit) {
  // Colliders tend to share their parents.
  const StillScene still;
  for (Collider* collider : EnabledList<Collider>::All()) {
    if (!HasLayer(layers, collider->sceneObject().Layer())) continue;
    if (const std::optional<RaycastHit> hit = collider->Raycast(ray, maxDistance)) {
      visit(*hit);
    }
  }
}

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  std::optional<RaycastHit> nearest;
  ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) {
    // The strict comparison keeps the first of two hits at the same distance, in the order of the
    // list.
    if (!nearest || hit.distance < nearest->distance) {
      nearest = hit;
    }
  });
  return nearest;
}

void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, LayerMask layers) {
  ForEachHit(ray, maxDistance, layers, [&](const RaycastHit& hit) { hits.push_back(hit); });
}

}  // namespace runtime::Physics
