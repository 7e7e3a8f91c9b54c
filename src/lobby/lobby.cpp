#include "lobby/lobby.h"

#include "lobby/screens/lobby_previews.h"

namespace lobby {

void Register() { RegisterLobbyScreens(); }

}  // namespace lobby
