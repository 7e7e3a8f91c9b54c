/*
 * Carries chat lines between the lobby's socket and the base `ChatProvider`, and keeps the newest
 * time stamp in the preferences as text. Requests for history and outgoing lines both pass through
 * `writeIfConnected`, which refuses them while there is no open connection. The socket is handed
 * in through `Init` and dropped when the component is disabled, so a new `Init` is needed before
 * anything can be sent again.
 */
#include "online/chat/lobby_chat_provider.h"

#include "engine/app/client_version.h"
#include "runtime/core/format.h"
#include "storage/settings/prefs.h"

namespace amber {

namespace {

using Networking::lobby::ChatMessage;

// Text that does not parse as a whole number becomes `kNoTimestamp` instead of an error.
std::int64_t ParseTimestamp(const std::string& text) {
  return runtime::ParseWhole<std::int64_t>(text).value_or(ClientChatMessage::kNoTimestamp);
}

}  // namespace

void LobbyChatProvider::Init(std::shared_ptr<::platform::websocket::HFIWebSocket> sessionSocket) {
  *socket = std::move(sessionSocket);
  // The socket is stored first, since a request for history made without it would be refused by
  // `writeIfConnected`.
  Init();
}

void LobbyChatProvider::StoreMostRecentTimestamp() {
  Prefs().RecentLobbyChatTimestamp.Set(std::to_string(mostRecentTimestamp));
}

// Reads back what `StoreMostRecentTimestamp` wrote; both sides must keep to the same decimal text.
void LobbyChatProvider::Awake() {
  mostRecentTimestamp = ParseTimestamp(Prefs().RecentLobbyChatTimestamp.Get());
}

void LobbyChatProvider::getInitialChatMessages() { requestChatOf(ClientVersion::Client()); }

std::optional<ClientChatMessage> LobbyChatProvider::convertToClientChatMessage(
    const WireLine& incoming) const {
  const auto* line = std::get_if<ChatMessage>(&incoming);
  if (!line) return std::nullopt;
  return ClientChatMessage{.Timestamp = line->timestamp,
                           .AccountID = line->accountID,
                           .ScreenName = line->screenName.value_or(""),
                           .Metadata = line->metadata,
                           .Message = line->message.value_or(""),
                           .Game = line->game};
}

// A line that names no title goes out under this client's own title.
ChatProvider::WireLine LobbyChatProvider::convertToOutgoingChatMessage(const ClientChatMessage& line) const {
  return ChatMessage{.timestamp = line.Timestamp,
                     .accountID = line.AccountID,
                     .screenName = line.ScreenName,
                     .metadata = line.Metadata,
                     .message = line.Message,
                     .game = line.Game.value_or(ClientVersion::Client())};
}

// False for a line of another wire type or when there is no connection. A refused line is not
// queued here for a later try.
bool LobbyChatProvider::addChatMessage(const WireLine& outgoing) {
  const auto* line = std::get_if<ChatMessage>(&outgoing);
  if (!line) return false;
  const auto request = std::make_shared<Networking::lobby::AddLobbyChat>();
  request->message = *line;
  return writeIfConnected(request);
}

std::int64_t LobbyChatProvider::getTimestamp(const WireLine& incoming) const {
  const auto* line = std::get_if<ChatMessage>(&incoming);
  return line ? line->timestamp : ClientChatMessage::kNoTimestamp;
}

bool LobbyChatProvider::requestChatOf(std::string game) {
  const auto request = std::make_shared<Networking::lobby::GetLobbyChat>();
  request->game = std::move(game);
  return writeIfConnected(request);
}

bool LobbyChatProvider::writeIfConnected(const std::shared_ptr<WireObject>& message) {
  // The first test covers a socket not yet handed in or already reset by `OnDisable`, the second
  // one that is there but not connected.
  if (!*socket || !(*socket)->IsConnected()) return false;
  (*socket)->Write(message);
  return true;
}

}  // namespace amber
