#pragma once

#include "online/chat/chat_provider.h"

namespace hfi::core::session {
class SessionProvider;
}

namespace online {
class IMatchHost;
}

namespace amber {

/// The chat of the match on screen, over the match's own connection. It starts once the match is there, and
/// never for a match that is played on this device alone. Nothing is kept from run to run.
class GameChatProvider : public ChatProvider {
 public:
  void StoreMostRecentTimestamp() override {}

 protected:
  void Start() override { StartRoutine(startUp()); }
  void OnDestroy() override;

  /// False for a tutorial, a solo match or one passed from hand to hand.
  virtual bool chatAvailable() const;

  void getInitialChatMessages() override;
  std::optional<ClientChatMessage> convertToClientChatMessage(const WireLine& incoming) const override;
  WireLine convertToOutgoingChatMessage(const ClientChatMessage& line) const override;
  bool addChatMessage(const WireLine& outgoing) override;
  std::int64_t getTimestamp(const WireLine& incoming) const override;

 private:
  Routine startUp();
  void handleChatMessages(const Tessel::game::messages::chat::GameChatMessages& messages);
  void handleChatAdded(const Tessel::game::messages::chat::GameChatAdded& added);

  Ref<hfi::core::session::SessionProvider> session;
  Ref<online::IMatchHost> match;
};

}  // namespace amber
