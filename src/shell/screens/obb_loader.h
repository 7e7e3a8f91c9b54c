#pragma once

#include "content/obb/boardgames_obb_behaviour.h"
#include "theme/kit/widget.h"

namespace shell {

/// The screen that fetches the expansion file on Android. Put an `IObbConfiguration` beside the result.
boardgames::obb::BoardgamesObbBehaviour& BuildObbLoader(theme::Box canvas);

void RegisterObbLoaderScreens();

}  // namespace shell
