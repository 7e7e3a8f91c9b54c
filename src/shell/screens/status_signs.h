#pragma once

#include "theme/kit.h"

namespace shell {

/// Builds the `QivSpinner`, the `DiskAccessIcon` and the `ConnectivityIcon`, all hidden, on an object that
/// `Finder` finds. The canvas should lie in front of the dialogs.
SceneObject& BuildStatusSigns(theme::Box canvas);

}  // namespace shell
