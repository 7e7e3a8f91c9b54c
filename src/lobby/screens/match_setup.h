#pragma once

#include "runtime/vocabulary.h"

namespace lobby {

/// The seat-by-seat dialogs, for games that set their matches up themselves.
void BuildOnlineMatchSetup(SceneObject& canvas);
void BuildPassAndPlaySetup(SceneObject& canvas);

}  // namespace lobby
