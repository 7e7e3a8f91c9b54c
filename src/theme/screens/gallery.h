#pragma once

#include "theme/kit/widget.h"

namespace theme {

/// Every widget of the kit, on pages under a bar of tabs. The first page is left open, for the scene behind.
void BuildGallery(Box canvas);

void RegisterGalleryScreens();

}  // namespace theme
