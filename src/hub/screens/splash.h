#pragma once

#include "theme/kit.h"

namespace hub {

/// The lodge at dusk, without words: it shows from the first frame, before there are any texts.
void BuildSplashBackdrop(theme::Box canvas);

/// The same picture, with the app's name fading in.
void BuildSplash(theme::Box canvas);

}  // namespace hub
