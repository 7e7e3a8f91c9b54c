#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "runtime/physics/collider.h"
#include "runtime/scene/layers.h"

/// Rays against every enabled collider.
namespace runtime::Physics {

inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();

/// The nearest hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                                  LayerMask layers = kDefaultRaycastLayers);

/// Appends every hit to `hits`, in no particular order.
void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = kUnlimited,
                LayerMask layers = kDefaultRaycastLayers);

}  // namespace runtime::Physics
