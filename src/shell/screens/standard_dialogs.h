#pragma once

#include "runtime/vocabulary.h"

namespace shell {

/// Builds, on a canvas, the dialogs that code all over the app finds by class: the notices, the questions and
/// their twins for permissions, and those for quitting, upgrading and a new screen mode.
void BuildStandardDialogs(SceneObject& canvas);

void RegisterStandardDialogScreens();

}  // namespace shell
