#pragma once

#include "hub/screens/shelf_scene.h"

namespace hub {

/// The options menu, the guide that it leads to, and its button in the navigation bar.
void AddOptions(const HubScene& hub);

void RegisterOptionsScreens();

}  // namespace hub
