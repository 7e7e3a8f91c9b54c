#pragma once

#include <memory>

#include "online/chat/chat_provider.h"
#include "platform/socket/hfi_web_socket.h"

namespace amber {

/// The lobby's chat. The `LobbySessionProvider` initializes it each time its socket opens, and passes the
/// server's lines on. The stamp of the newest line seen is kept from run to run.
class LobbyChatProvider : public ChatProvider {
 public:
  using ChatProvider::Init;
  void Init(std::shared_ptr<::platform::websocket::HFIWebSocket> sessionSocket);

  void StoreMostRecentTimestamp() override;

 protected:
  void Awake() override;
  void OnDisable() override { socket->reset(); }

  void getInitialChatMessages() override;
  std::optional<ClientChatMessage> convertToClientChatMessage(const WireLine& incoming) const override;
  WireLine convertToOutgoingChatMessage(const ClientChatMessage& line) const override;
  bool addChatMessage(const WireLine& outgoing) override;
  std::int64_t getTimestamp(const WireLine& incoming) const override;

  /// Asks for a title's history; false when there is no connection to ask on.
  bool requestChatOf(std::string game);

 private:
  bool writeIfConnected(const std::shared_ptr<WireObject>& message);

  Transient<std::shared_ptr<::platform::websocket::HFIWebSocket>> socket;
};

}  // namespace amber
