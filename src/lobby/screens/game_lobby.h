#pragma once

#include "lobby/frame/game_lobby.h"
#include "shell/menus/global_nav.h"
#include "theme/kit.h"

// The lobby and the navigation of an app that has one title.
namespace lobby {

/// The frame and its two tabs: the client's open matches, and the player's own games. Its scene needs a
/// waiting room, a create-match dialog and a password prompt.
boardgames::src::menus::GameLobby& BuildGameLobby(SceneObject& canvas, const std::string& client);

/// A bar along the bottom of the canvas. The caller names the dialogs that its buttons lead to.
qiv::src::menus::GlobalNav& BuildGlobalNav(theme::Box canvas);

}  // namespace lobby
