#pragma once

namespace lobby {

/// Registers the lobby's screens and what they need.
void Register();

}  // namespace lobby
