#pragma once

#include "runtime/vocabulary.h"

namespace hub {

/// Enters the shelves and the menus in the screen registry.
void RegisterHubScreens();

/// For screens that are registered in the app: ends once it has started and the boxes stand.
Routine WaitForShelves();

}  // namespace hub
