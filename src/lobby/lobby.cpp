/*
 * Registers the lobby screens first, then the create screens.
 */
#include "lobby/lobby.h"

#include "lobby/screens/create_previews.h"
#include "lobby/screens/lobby_previews.h"

namespace lobby {

void Register() {
  RegisterLobbyScreens();
  RegisterCreateScreens();
}

}  // namespace lobby
