#pragma once

#include "lobby/room/waiting_for_players_dialog.h"

namespace lobby {

/// Its chat button opens the room's `chatMenu` and `friendListMenu`, which the caller sets.
boardgames::menus::WaitingForPlayersDialog& BuildWaitingRoom(SceneObject& canvas);

}  // namespace lobby
