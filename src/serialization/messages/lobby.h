#pragma once

#include "serialization/messages/game_sessions.h"

namespace Networking::lobby {

/// The first message on the lobby socket.
struct RegisterLobbyUser : NetworkMessageEvent {
  std::optional<hfi::core::platform::authentication::PlatformToken> token;
  std::optional<StringMap> metadata;

  void Describe(MemberList& members) override { members.Add("token", token).Add("metadata", metadata); }
};

struct GetLobbyGames : NetworkMessageEvent {};
struct GetAllLobbyGames : NetworkMessageEvent {};

/// Opens a match for others to join.
struct CreateLobbyGame : NetworkMessageEvent {
  std::optional<std::string> name;
  int numberOfAIPlayers = 0;
  int numberOfPlayers = 0;
  std::optional<std::string> matchType;
  std::optional<std::string> password;
  std::optional<StringMap> playerMetadata;
  std::optional<StringMap> options;
  std::optional<std::string> game;

  void Describe(MemberList& members) override {
    members.Add("name", name)
        .Add("numberOfAIPlayers", numberOfAIPlayers)
        .Add("numberOfPlayers", numberOfPlayers)
        .Add("matchType", matchType)
        .Add("password", password)
        .Add("playerOptions", playerMetadata)
        .Add("options", options)
        .Add("game", game);
  }
};

/// Answered by LobbyJoined or LobbyJoinFailed.
struct JoinLobbyGame : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::string> password;
  std::optional<StringMap> metadata;
  std::optional<std::string> game;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID).Add("password", password).Add("metadata", metadata).Add("game", game);
  }
};

/// Gives up a seat in a match that has not started.
struct LeaveLobbyGame : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::string> game;

  void Describe(MemberList& members) override { members.Add("gameID", gameID).Add("game", game); }
};

/// Starts a match before all of its seats are taken.
struct StartLobbyGameEarly : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::string> game;

  void Describe(MemberList& members) override { members.Add("gameID", gameID).Add("game", game); }
};

/// Changes the sender's choices for a match.
struct UpdateLobbyGamePlayerMetadata : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<StringMap> metadata;

  void Describe(MemberList& members) override { members.Add("gameID", gameID).Add("metadata", metadata); }
};

}  // namespace Networking::lobby

namespace Networking::lobby::responses {

struct LobbyUserRegistered : NetworkMessageEvent {};

/// Answers GetLobbyGames.
struct LobbyGameList : NetworkMessageEvent {
  std::optional<std::vector<game::HFIPendingGameMetadata>> games;

  void Describe(MemberList& members) override { members.Add("games", games); }
};

/// Answers GetAllLobbyGames.
struct AllLobbyGameList : NetworkMessageEvent {
  std::optional<std::vector<game::HFIPendingGameMetadata>> games;

  void Describe(MemberList& members) override { members.Add("games", games); }
};

/// An account has opened a match.
struct LobbyGameAdded : NetworkMessageEvent {
  std::optional<game::HFIPendingGameMetadata> gameSession;
  std::optional<Tessel::messages::AccountIDUsernameMetadata> account;

  void Describe(MemberList& members) override {
    members.Add("gameSession", gameSession).Add("account", account);
  }
};

/// An account has taken a seat.
struct LobbyJoined : NetworkMessageEvent {
  std::optional<game::HFIPendingGameMetadata> gameSession;
  std::optional<Tessel::messages::AccountIDUsernameMetadata> account;

  void Describe(MemberList& members) override {
    members.Add("gameSession", gameSession).Add("account", account);
  }
};

/// The server has refused a JoinLobbyGame.
struct LobbyJoinFailed : NetworkMessageEvent {
  std::optional<std::string> message;

  void Describe(MemberList& members) override { members.Add("message", message); }
};

/// An account has given up its seat.
struct LobbyLeft : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<Tessel::messages::AccountIDUsername> account;

  void Describe(MemberList& members) override { members.Add("gameID", gameID).Add("account", account); }
};

/// A match is no longer open.
struct LobbyGameRemoved : NetworkMessageEvent {
  std::optional<GameID> gameID;

  void Describe(MemberList& members) override { members.Add("gameID", gameID); }
};

/// A match has started, in the given server session.
struct LobbyGameStarted : NetworkMessageEvent {
  std::optional<game::HFIGameSession> gameSession;

  void Describe(MemberList& members) override { members.Add("gameSession", gameSession); }
};

struct LobbyGamePlayerMetadataUpdated : NetworkMessageEvent {};

}  // namespace Networking::lobby::responses
