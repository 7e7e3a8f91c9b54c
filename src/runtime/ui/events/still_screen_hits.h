#pragma once

#include <utility>
#include <vector>

#include "runtime/scene/transform.h"
#include "runtime/ui/canvas_walk.h"
#include "runtime/ui/events/event_data.h"

namespace runtime {

/// What lies under many points of a screen that stands still meanwhile, as `EventSystem::RaycastAll` finds
/// it: each canvas is walked once, and the world matrices of transforms are worked out once. Nothing may
/// change on the screen while one lives.
class StillScreenHits {
 public:
  StillScreenHits();

  void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
  /// The first of those, or null for none.
  SceneObject* FrontAt(Vector2 screenPoint) const;

 private:
  StillScene still;
  /// In draw order.
  std::vector<std::pair<Canvas*, HitCandidates>> canvases;
};

}  // namespace runtime
