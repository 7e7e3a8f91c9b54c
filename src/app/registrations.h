#pragma once

#include <string>

namespace app {

/// Has each module register its types, templates and assets, lowest first, and wires the hooks by which a
/// low module reaches a higher one.
void RegisterModules();

/// The list of scenes.
void RegisterScenes();

/// Whether the scene relies on what "Main" sets up.
bool NeedsStartup(const std::string& scene);

}  // namespace app
