#pragma once

#include "runtime/vocabulary.h"

namespace shell {

/// The bubble that an `LdgTooltip` shows.
SceneObject& TooltipTemplate();

}  // namespace shell
