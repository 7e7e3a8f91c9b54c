#pragma once

// The shell's vocabulary, and the records and messages of the lobby socket.

#include <memory>

#include "online/games/signed_in_account.h"
#include "serialization/messages/lobby.h"
#include "serialization/messages/matchmaking.h"
#include "shell/vocabulary.h"

namespace platform::websocket {
class HFIWebSocket;
}

using Networking::game::HFIGameSession, Networking::game::HFIPendingGameMetadata,
    Networking::game::HFIPlayerSession;
using Networking::lobby::CreateLobbyGame, Networking::lobby::JoinLobbyGame;
using Networking::lobby::responses::LobbyGameAdded, Networking::lobby::responses::LobbyGameRemoved,
    Networking::lobby::responses::LobbyGameStarted, Networking::lobby::responses::LobbyJoined,
    Networking::lobby::responses::LobbyJoinFailed, Networking::lobby::responses::LobbyLeft;
using Tessel::messages::AccountIDUsernameMetadata;
using Tessel::messages::PBMMatchFound, Tessel::messages::PBMTurnReady;

namespace lobby {

/// The lobby client shares its socket with the dialogs that write on it, and may dispose of it meanwhile.
using SocketPtr = std::shared_ptr<::platform::websocket::HFIWebSocket>;

/// The two match types, as they are spelt on the wire.
inline constexpr const char* kCasual = "Casual";
inline constexpr const char* kLive = "Live";

/// False for a missing id, also while nobody is signed in.
bool IsLocalAccount(const std::optional<AccountID>& account);

/// A title's client code as it is compared: in lower case, and empty when there is none.
std::string ClientCode(const std::optional<std::string>& game);

/// The whole number that an option or a catalog field holds as text, if it does.
std::optional<int> ParseInt(std::string_view text);

}  // namespace lobby
