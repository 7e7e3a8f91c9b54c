#pragma once

namespace hub {

/// Registers the hub's scenes, box templates and screens.
void Register();

}  // namespace hub
