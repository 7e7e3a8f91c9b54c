#pragma once

#include "runtime/vocabulary.h"

namespace hub {

/// The landing menu, in a corner of the room.
void BuildLandingScene(SceneObject& scene);

}  // namespace hub
