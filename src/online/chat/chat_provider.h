#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "data/versioned/versioned_list.h"
#include "foundation/vocabulary.h"
#include "serialization/messages/chat.h"
#include "serialization/messages/lobby_chat.h"

namespace hfi::core::account {
class AccountProvider;
}

namespace amber {

/// A line of chat, whatever carried it.
struct ClientChatMessage {
  static constexpr std::int64_t kNoTimestamp = -1;

  /// Unix milliseconds by the server's clock.
  std::int64_t Timestamp = kNoTimestamp;
  std::optional<::AccountID> AccountID = {};
  /// With its friend code.
  std::string ScreenName = {};
  std::optional<StringMap> Metadata = {};
  std::string Message = {};
  /// The client code of the title; only the lobby's chat has one.
  std::optional<std::string> Game = {};

  /// The epoch for a stamp that is no date.
  runtime::DateTime SentAt() const;
  std::string ToString() const;
};

/// The lines of one chat room, in the order of arrival. What the player sends is listed only when the server
/// sends it back, so that everybody sees the same order. A subclass supplies the transport.
class ChatProvider : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  using WireLine =
      std::variant<Networking::lobby::ChatMessage, Tessel::game::messages::chat::GameChatMessage>;

  /// Forgets the lines and asks for the history.
  void Init();
  bool Initialized() const { return initialized; }
  void GetChatMessages() { getInitialChatMessages(); }

  /// Sends a line, or gives false when there is no connection. Throws when nobody is signed in.
  bool AddChatMessage(std::string rawMessage, std::optional<std::string> client = {});

  void ChatMessagesAdded(const Networking::lobby::responses::LobbyChatMessages& history);
  virtual void LobbyChatMessageAdded(const Networking::lobby::responses::LobbyChatMessageAdded& added);
  virtual void ChatMessageAdded(const WireLine& line);

  ReadOnlyVersionedList<ClientChatMessage> Messages() const { return messages.AsReadOnly(); }
  /// Grows by one with every line that arrives.
  std::uint64_t Version() const override { return version; }
  std::int64_t MostRecentTimestamp() const { return mostRecentTimestamp; }
  /// Marks all lines so far as seen, if the transport keeps such a mark.
  virtual void StoreMostRecentTimestamp() = 0;

 protected:
  virtual void getInitialChatMessages() = 0;
  /// Nothing for a line of another transport.
  virtual std::optional<ClientChatMessage> convertToClientChatMessage(const WireLine& incoming) const = 0;
  virtual WireLine convertToOutgoingChatMessage(const ClientChatMessage& line) const = 0;
  /// False when the line was not handed to a connection.
  virtual bool addChatMessage(const WireLine& outgoing) = 0;
  virtual std::int64_t getTimestamp(const WireLine& incoming) const = 0;

  VersionedList<ClientChatMessage> messages;
  std::int64_t mostRecentTimestamp = 0;
  std::uint64_t version = 0;
  bool initialized = false;

 private:
  Ref<hfi::core::account::AccountProvider> account;
};

}  // namespace amber
