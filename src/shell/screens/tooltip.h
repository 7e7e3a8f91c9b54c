#pragma once

#include <string>

#include "runtime/vocabulary.h"

namespace shell {

/// The bubble that an `LdgTooltip` shows.
SceneObject& TooltipTemplate();

/// What the hover hints of a scene need: their manager and their canvases.
void BuildHintOverlay(SceneObject& scene);

/// A hint that shows while the pointer rests on the control. The scene needs the hint overlay.
void AddTooltip(SceneObject& control, std::string key);

}  // namespace shell
