/*
 * Builds the games page and returns its menu to the caller.
 */
#pragma once

#include "hub/menu/games_menu.h"

namespace hub {

ldg::menus::LodgeGamesMenu& BuildGamesMenu(SceneObject& canvas);

}  // namespace hub
