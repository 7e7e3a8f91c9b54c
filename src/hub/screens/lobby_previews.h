#pragma once

namespace hub {

/// Enters the lobby and the chat in the screen registry, with sample players in place of a connection.
void RegisterLobbyPreviews();

}  // namespace hub
