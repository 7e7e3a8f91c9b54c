#pragma once

#include "runtime/vocabulary.h"

namespace shell {

/// The console, which back-quote or three fingers bring up, and the log panel, which F12, a tap of two
/// fingers or (if the configuration allows) an error does. No scene that players meet has them.
void BuildDebugPanels(SceneObject& parent);

/// A scene in which to try both: `lodge --scene Console`.
void BuildConsoleScene(SceneObject& scene);

void RegisterDebugPanels();

}  // namespace shell
