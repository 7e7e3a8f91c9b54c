#pragma once

#include "serialization/wire_vocabulary.h"

namespace Networking::service {

/// The first message on a live-match socket.
struct JoinGameSession : NetworkMessageEvent {
  std::optional<std::string> gameSessionID;
  std::optional<std::string> playerSessionID;
  std::optional<std::string> token;
  std::optional<StringMap> metadata;
  bool ackClientMessages = false;

  void Describe(MemberList& members) override {
    members.Add("gameSessionID", gameSessionID)
        .Add("playerSessionID", playerSessionID)
        .Add("token", token)
        .Add("metadata", metadata)
        .Add("ackClientMessages", ackClientMessages);
  }
};

/// Takes the place of JoinGameSession after a reconnect.
struct ReJoinGameSession : NetworkMessageEvent {
  std::optional<std::string> gameSessionID;
  std::optional<std::string> playerSessionID;
  std::optional<std::string> token;
  std::optional<StringMap> metadata;
  bool fastReconnect = false;
  bool ackClientMessages = false;

  void Describe(MemberList& members) override {
    members.Add("gameSessionID", gameSessionID)
        .Add("playerSessionID", playerSessionID)
        .Add("token", token)
        .Add("metadata", metadata)
        .Add("fastReconnect", fastReconnect)
        .Add("ackClientMessages", ackClientMessages);
  }
};

/// Who came into the match or went from it; the message's own type says which.
struct GameSessionPresence : NetworkMessageEvent {
  std::optional<std::string> gameSessionID;
  std::optional<AccountID> playerAccountID;
  std::optional<std::string> playerScreenName;

  void Describe(MemberList& members) override {
    members.Add("gameSessionID", gameSessionID)
        .Add("playerAccountID", playerAccountID)
        .Add("playerScreenName", playerScreenName);
  }
};

/// A player has connected to the match.
struct GameSessionJoined : GameSessionPresence {};

/// A player has disconnected from the match.
struct GameSessionLeft : GameSessionPresence {};

/// The server has refused a join or rejoin.
struct JoinGameError : NetworkMessageEvent {
  std::optional<std::string> error;

  std::string ToString() const override { return "JoinGameError(" + error.value_or("") + ")"; }

  void Describe(MemberList& members) override { members.Add("error", error); }
};

/// Acknowledges a counted frame. The counter is a text, though servers also send it as a number.
struct AckMsg : NetworkMessageEvent {
  std::optional<std::string> counter;

  void Describe(MemberList& members) override { members.Add("counter", counter); }
};

struct PingMsg : NetworkMessageEvent {};
struct PongMsg : NetworkMessageEvent {};
struct LeaveWithoutResigningSession : NetworkMessageEvent {};

/// Resigns the match for an account.
struct ServerResign : NetworkMessageEvent {
  std::optional<std::string> gameSessionID;
  std::optional<AccountID> accountID;

  void Describe(MemberList& members) override {
    members.Add("gameSessionID", gameSessionID).Add("accountID", accountID);
  }
};

}  // namespace Networking::service
