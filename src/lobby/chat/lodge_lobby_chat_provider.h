#pragma once

#include "online/chat/lobby_chat_provider.h"

namespace ldg::chat {

/// The hub's lobby chat, which can turn from title to title. It stays with its title over a reconnect.
class LodgeLobbyChatProvider : public amber::LobbyChatProvider {
 public:
  /// Forgets the lines and asks for that title's history, if there is a connection to ask on.
  void GetChatForClient(const std::string& clientCode);

  void LobbyChatMessageAdded(const Networking::lobby::responses::LobbyChatMessageAdded& added) override;
  /// Skips a line of a history that is listed already, as after turning quickly back to a title.
  void ChatMessageAdded(const WireLine& line) override;

 private:
  void getInitialChatMessages() override;
  void getClientChatMessages(const std::string& clientCode);

  std::optional<std::string> client;
};

}  // namespace ldg::chat
