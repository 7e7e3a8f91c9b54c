#pragma once

#include "runtime/vocabulary.h"

namespace online {

/// Adds the long-lived models of the player's games to an object that `Finder` searches: the match-making
/// queues, the challenges and the level table.
void AddGameServices(SceneObject& services);

}  // namespace online
