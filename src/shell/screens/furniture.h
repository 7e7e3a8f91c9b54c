#pragma once

#include "runtime/vocabulary.h"

namespace shell {

/// What menus take for granted, each on a canvas of its own: the standard dialogs, the click shield and the
/// curtain of the `SceneTransitionManager`. The app builds it once, where it outlives every scene.
void BuildMenuFurniture(SceneObject& parent);

void BuildClickShield(SceneObject& parent);

}  // namespace shell
