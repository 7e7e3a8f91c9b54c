/*
 * Describes a match in two stages, first as a pending lobby entry and then as the server session
 * that hosts it once started. A player's seat and the launch payload each wrap such a server
 * session. Every record lists its members in Describe under explicit wire names, so renaming a
 * member leaves the format alone, while editing a string changes it.
 */
#pragma once

#include "foundation/ids/platform_token.h"
#include "serialization/messages/accounts.h"

namespace Networking::game {

/// One setting of a server session.
struct HFIGameProperty {
  std::optional<std::string> key;
  std::optional<std::string> value;

  void Describe(MemberList& members) { members.Add("Key", key).Add("Value", value); }
};

/// The server session of a match that has started.
struct HFIGameSession {
  std::optional<std::vector<HFIGameProperty>> gameProperties;
  std::optional<AccountID> creatorID;
  std::optional<std::string> gameSessionData;
  // GetGameID reads only the last 36 characters. A shorter id, or a tail that does not parse as a
  // GUID, yields no match id.
  std::optional<std::string> gameSessionID;
  int maximumPlayerSessionCount = 0;
  int currentPlayerSessionCount = 0;
  std::optional<std::string> name;
  int port = 0;
  std::optional<std::string> ipAddress;
  std::optional<std::string> dnsName;
  std::optional<std::string> game;

  /// The GUID with which the session id ends, if it does.
  std::optional<GameID> GetGameID() const;

  void Describe(MemberList& members) {
    // Keys end in Id where the members end in ID, so a key cannot be derived from its member's
    // name.
    members.Add("GameProperties", gameProperties)
        .Add("CreatorId", creatorID)
        .Add("GameSessionData", gameSessionData)
        .Add("GameSessionId", gameSessionID)
        .Add("MaximumPlayerSessionCount", maximumPlayerSessionCount)
        .Add("CurrentPlayerSessionCount", currentPlayerSessionCount)
        .Add("Name", name)
        .Add("Port", port)
        .Add("IpAddress", ipAddress)
        .Add("DnsName", dnsName)
        .Add("Game", game);
  }
};

/// A lobby match that has not started yet.
struct HFIPendingGameMetadata {
  std::optional<GameID> gameID;
  std::optional<AccountID> creatorID;
  int maximumPlayerSessionCount = 0;
  int aiPlayerCount = 0;
  std::optional<std::string> name;
  int currentPlayerSessionCount = 0;
  // Kept apart from currentPlayerSessionCount: nothing here makes the count follow the list, or
  // the reverse.
  std::optional<std::vector<Tessel::messages::AccountIDUsernameMetadata>> playersInGame;
  bool alreadyInGame = false;
  bool hasPassword = false;
  std::optional<std::string> matchType;
  // Travels as GameOptions, whereas CreateLobbyGame sends its map as options.
  std::optional<StringMap> options;
  std::optional<std::string> game;

  // Looks only at playersInGame; creatorID and alreadyInGame play no part in the answer.
  bool IsPlayerInGame(const std::optional<AccountID>& accountID) const;
  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("GameId", gameID)
        .Add("CreatorId", creatorID)
        .Add("MaximumPlayerSessionCount", maximumPlayerSessionCount)
        .Add("AIPlayerCount", aiPlayerCount)
        .Add("Name", name)
        .Add("CurrentPlayerSessionCount", currentPlayerSessionCount)
        .Add("PlayersInGame", playersInGame)
        .Add("AlreadyInGame", alreadyInGame)
        .Add("HasPassword", hasPassword)
        .Add("MatchType", matchType)
        .Add("GameOptions", options)
        .Add("Game", game);
  }
};

/// One player's seat in a server session.
struct HFIPlayerSession {
  std::optional<std::string> playerSessionId;
  std::optional<HFIGameSession> gameSession;

  void Describe(MemberList& members) {
    members.Add("PlayerSessionId", playerSessionId).Add("GameSession", gameSession);
  }
};

/// What a launched sibling app receives. It holds a credential: keep it out of logs.
struct URLPayload {
  std::optional<HFIGameSession> gameSession;
  std::optional<hfi::core::platform::authentication::PlatformToken> platformToken;
  bool rejoin = false;

  void Describe(MemberList& members) {
    // These keys are lower case, and the token's has an underscore, unlike the capitalised keys
    // inside the nested session.
    members.Add("session", gameSession).Add("platform_token", platformToken).Add("rejoin", rejoin);
  }
};

}  // namespace Networking::game
