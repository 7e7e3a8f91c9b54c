#pragma once

#include "online/catalog/gamebox_data_component.h"
#include "theme/kit.h"

namespace hub {

/// Builds the room with its three shelves and their cameras, and on `stage` the shelves' toggles and the
/// prompt of a box. Keys and pads also reach the controls of `navigation`.
void BuildShelves(SceneObject& scene, theme::Box stage, SceneObject& navigation, ldg::ui::shelf::Shelf first);

}  // namespace hub
