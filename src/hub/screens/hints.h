#pragma once

#include <string>

#include "theme/kit.h"

namespace hub {

/// What the hover hints of a scene need: their manager and their canvases.
void BuildHintOverlay(SceneObject& scene);

void AddTooltip(SceneObject& control, std::string key);

}  // namespace hub
