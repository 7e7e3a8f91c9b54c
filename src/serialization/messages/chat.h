#pragma once

#include "serialization/wire_vocabulary.h"

namespace Tessel::game::messages::chat {

/// One line of a match's chat. The timestamp is in Unix milliseconds.
struct GameChatMessage {
  std::int64_t timestamp = 0;
  std::optional<AccountID> accountID;
  std::optional<std::string> screenName;
  std::optional<StringMap> metadata;
  std::optional<std::string> message;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("timestamp", timestamp)
        .Add("accountID", accountID)
        .Add("screenName", screenName)
        .Add("metadata", metadata)
        .Add("message", message);
  }
};

/// Sends a line.
struct AddGameChat : NetworkMessageEvent {
  std::optional<GameChatMessage> message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

/// Brings a new line.
struct GameChatAdded : NetworkMessageEvent {
  std::optional<GameChatMessage> message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

struct GetGameChat : NetworkMessageEvent {};

/// Answers GetGameChat with the chat so far.
struct GameChatMessages : NetworkMessageEvent {
  std::optional<std::vector<GameChatMessage>> messages;

  void Describe(MemberList& members) override { members.Add("messages", messages); }
};

}  // namespace Tessel::game::messages::chat
