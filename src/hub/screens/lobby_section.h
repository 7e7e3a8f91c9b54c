#pragma once

#include "hub/screens/shelf_scene.h"

namespace hub {

/// The lobby with the dialogs that lead into a match, and the chat. Sign-in and friends must be there
/// already.
void AddLobby(const HubScene& hub);

}  // namespace hub
