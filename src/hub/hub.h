#pragma once

namespace hub {

/// Enters the hub's screens in the registry.
void Register();

}  // namespace hub
