#pragma once

#include "lobby/menu/lodge_lobby_select_menu.h"
#include "theme/kit.h"

namespace lobby {

/// It needs the catalog, the match configurations, the sign-in form, the chat and the dialogs for creating,
/// joining and waiting in its scene.
ldg::ui::menus::LodgeLobbySelectMenu& BuildHubLobby(SceneObject& canvas);

/// The number of games in which it is the player's turn, at the top right of a control.
boardgames::ContinueGamesBadge& AddGamesBadge(theme::Box control, std::string client);

}  // namespace lobby
