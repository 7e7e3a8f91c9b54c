#pragma once

#include "hub/screens/shelf_scene.h"

namespace hub {

/// The lobby with the dialogs that lead into a match, and the chat. Sign-in and friends must be there
/// already.
void AddLobby(const HubScene& hub);

/// Up from the bar leads into the chat at its field, from the right side of the bar too, where the search
/// passed over the pane of friends to the cross. Once the bar has all its buttons.
void LetTheBarReachTheChat(const HubScene& hub);

}  // namespace hub
