#pragma once

#include "serialization/messages/accounts.h"
#include "serialization/messages/match/game_message.h"

namespace Tessel::messages {

/// A play-by-mail match has been made.
struct PBMMatchFound : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountIDUsernameMetadata>> playerSlots;
  std::optional<StringMap> gameOptions;
  std::optional<std::string> gameName;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID)
        .Add("playerSlots", playerSlots)
        .Add("gameOptions", gameOptions)
        .Add("gameName", gameName);
  }
};

/// It is the receiver's turn. Unlike its siblings it carries the slots as "players".
struct PBMTurnReady : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountIDUsernameMetadata>> playerSlots;
  std::optional<StringMap> gameOptions;
  int turnNumber = 0;
  std::optional<std::string> gameName;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID)
        .Add("players", playerSlots)
        .Add("gameOptions", gameOptions)
        .Add("turnNumber", turnNumber)
        .Add("gameName", gameName);
  }
};

/// Any notice that a play-by-mail match is over.
class IPBMGameEnded {
 public:
  virtual ~IPBMGameEnded() = default;
  virtual std::optional<GameID> GetGameID() const = 0;
};

/// A play-by-mail match is over.
struct PBMGameEnded : NetworkMessageEvent, IPBMGameEnded {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountIDUsername>> players;

  std::optional<GameID> GetGameID() const override { return gameID; }

  void Describe(MemberList& members) override { members.Add("gameID", gameID).Add("players", players); }
};

}  // namespace Tessel::messages

namespace Networking::game::messages::pbm {

/// A player has resigned a play-by-mail match.
struct PBMGameResigned : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::vector<Tessel::messages::AccountIDUsernameMetadata>> playerSlots;
  std::optional<StringMap> gameOptions;
  std::optional<std::string> gameName;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID)
        .Add("playerSlots", playerSlots)
        .Add("gameOptions", gameOptions)
        .Add("gameName", gameName);
  }
};

}  // namespace Networking::game::messages::pbm

namespace qiv::src::matchMaking::messages {

/// A request about one play-by-mail match, named by the type that derives from it.
struct PBMGameRequest : JsonMessage {
  std::optional<GameID> gameID;

  PBMGameRequest() = default;
  explicit PBMGameRequest(std::optional<GameID> gameID) : gameID(gameID) {}

  void Describe(MemberList& members) override { members.Add("gameID", gameID); }
};

/// Resigns a play-by-mail match.
struct ResignPBMGame : PBMGameRequest {
  using PBMGameRequest::PBMGameRequest;
};

/// Asks for the next turn of a play-by-mail match, once the local one is done.
struct PlayPBMTurn : PBMGameRequest {
  using PBMGameRequest::PBMGameRequest;
};

/// The turn being played of a play-by-mail match is over.
struct PBMTurnFinished : Tessel::messages::GameMessage {
  PBMTurnFinished() = default;
};

/// Gives up the turn on screen for the next match that waits on the player.
struct CancelPBMTurn : PBMGameRequest {
  using PBMGameRequest::PBMGameRequest;
};

/// Hides a play-by-mail match from the player's list.
struct DismissPBMGame : PBMGameRequest {
  using PBMGameRequest::PBMGameRequest;
};

/// Asks for a play-by-mail match among friends, with `ai` computer players of the given level.
struct RequestPBMFriendMatch : JsonMessage {
  std::optional<std::vector<AccountID>> participants;
  int ai = 0;
  int aiLevel = 0;
  bool expansion = false;

  RequestPBMFriendMatch() = default;
  RequestPBMFriendMatch(std::vector<AccountID> participants, int ai, int aiLevel, bool expansion)
      : participants(std::move(participants)), ai(ai), aiLevel(aiLevel), expansion(expansion) {}

  void Describe(MemberList& members) override {
    members.Add("participants", participants)
        .Add("ai", ai)
        .Add("aiLevel", aiLevel)
        .Add("expansion", expansion);
  }
};

}  // namespace qiv::src::matchMaking::messages

namespace hfi::core::matchmaking::messages::incoming {

/// The queue has made a match.
struct MatchFound : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountID>> players;
  std::optional<StringMap> gameOptions;

  void Describe(MemberList& members) override {
    members.Add("gameID", gameID).Add("players", players).Add("gameOptions", gameOptions);
  }
};

/// The receiver is waiting in the queue.
struct MatchQueueEntered : NetworkMessageEvent {
  int estimatedWaitTime = 0;

  void Describe(MemberList& members) override { members.Add("estimatedWaitTime", estimatedWaitTime); }
};

}  // namespace hfi::core::matchmaking::messages::incoming
