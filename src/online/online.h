#pragma once

namespace online {

/// Registers the module's messages, markup styles and screens.
void Register();

}  // namespace online
