#pragma once

#include "serialization/wire_vocabulary.h"

namespace Networking::lobby {

/// One line of a title's lobby chat.
struct ChatMessage {
  /// Unix milliseconds by the server's clock; -1 on the way there.
  std::int64_t timestamp = 0;
  std::optional<AccountID> accountID = {};
  std::optional<std::string> screenName = {};
  std::optional<StringMap> metadata = {};
  std::optional<std::string> message = {};
  /// The title's client code.
  std::optional<std::string> game = {};

  void Describe(MemberList& members) {
    members.Add("timestamp", timestamp)
        .Add("accountID", accountID)
        .Add("screenName", screenName)
        .Add("metadata", metadata)
        .Add("message", message)
        .Add("game", game);
  }
};

/// Answered by LobbyChatMessages.
struct GetLobbyChat : NetworkMessageEvent {
  std::optional<std::string> game;

  void Describe(MemberList& members) override { members.Add("game", game); }
};

/// Comes back to everybody, the sender included, as LobbyChatMessageAdded.
struct AddLobbyChat : NetworkMessageEvent {
  std::optional<ChatMessage> message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

}  // namespace Networking::lobby

namespace Networking::lobby::responses {

/// A title's chat so far.
struct LobbyChatMessages : NetworkMessageEvent {
  std::optional<std::vector<ChatMessage>> messages;

  void Describe(MemberList& members) override { members.Add("messages", messages); }
};

struct LobbyChatMessageAdded : NetworkMessageEvent {
  std::optional<ChatMessage> message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

}  // namespace Networking::lobby::responses
