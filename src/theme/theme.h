#pragma once

namespace theme {

/// Defines the markup styles, and registers the preview scene and the gallery's screens.
void Register();

}  // namespace theme
