#pragma once

namespace lobby {

/// The screens that need no hub around them.
void RegisterLobbyScreens();

}  // namespace lobby
