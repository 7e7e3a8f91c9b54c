#pragma once

#include "lobby/create/configure_game_dialog.h"

namespace lobby {

/// Its scene needs the catalog's providers, a `GameConfigurationProvider`, the hints, a lobby client and a
/// waiting room.
boardgames::menus::ConfigureGameDialog& BuildCreateGameMenu(SceneObject& canvas);

}  // namespace lobby
