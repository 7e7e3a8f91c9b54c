/*
 * Keeps the lobby chat on one chosen title: choosing it empties the list and requests its history,
 * and later initial loads ask for the same title.
 */
#include "lobby/chat/lodge_lobby_chat_provider.h"

#include <algorithm>

#include "runtime/core/log.h"

namespace ldg::chat {

void LodgeLobbyChatProvider::GetChatForClient(const std::string& clientCode) {
  client = clientCode;
  // Comes before the request, so that lines of the former title do not mix with the new history.
  messages.Clear();
  getInitialChatMessages();
  initialized = true;
}

void LodgeLobbyChatProvider::LobbyChatMessageAdded(
    const Networking::lobby::responses::LobbyChatMessageAdded& added) {
  if (added.message) {
    // The qualified call bypasses the override below, so a live line is added even if it equals a
    // listed one.
    LobbyChatProvider::ChatMessageAdded(*added.message);
  }
}

void LodgeLobbyChatProvider::ChatMessageAdded(const WireLine& line) {
  const auto incoming = convertToClientChatMessage(line);
  const auto isSame = [&](const amber::ClientChatMessage& listed) {
    return listed.Timestamp == incoming->Timestamp && listed.AccountID == incoming->AccountID &&
           listed.Message == incoming->Message && listed.Game == incoming->Game;
  };
  // The null test must come first, as isSame dereferences the converted line.
  if (!incoming || std::ranges::none_of(messages, isSame)) {
    LobbyChatProvider::ChatMessageAdded(line);
  }
}

void LodgeLobbyChatProvider::getInitialChatMessages() {
  if (!client) {
    LobbyChatProvider::getInitialChatMessages();
    return;
  }
  getClientChatMessages(*client);
}

void LodgeLobbyChatProvider::getClientChatMessages(const std::string& clientCode) {
  Log::Info("Retreiving chat messages for " + clientCode);
  requestChatOf(clientCode);
}

}  // namespace ldg::chat
