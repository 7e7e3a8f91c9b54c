#pragma once

#include "serialization/messages/accounts.h"
#include "serialization/messages/match/game_message.h"
#include "serialization/messages/match/game_state.h"

namespace qiv::src::matchMaking::messages {

using Tessel::messages::AccountIDUsername;

/// A game that the game service keeps for its players.
struct ActiveGame {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountIDUsername>> players;
  std::optional<AccountID> currentlyWaitingOnPlayer;
  std::int64_t lastMove = 0;
  std::optional<std::string> gameType;
  std::optional<StringMap> options;

  void Describe(MemberList& members);
};

/// Such a game with all that is needed to play its next turn.
struct ActiveGameState : ActiveGame {
  std::shared_ptr<Tessel::messages::SerializedGameState> gameState;
  std::optional<OrderedMap<AccountID, std::vector<std::shared_ptr<HFIEvent>>>> previousTurnDisplayActions;

  void Describe(MemberList& members);
};

/// A game that can be resumed.
struct ReconnectableGame : NetworkMessageEvent {
  std::optional<GameID> gameID;
  std::optional<std::vector<AccountIDUsername>> players;
  std::optional<AccountID> currentlyWaitingOnPlayer;
  std::int64_t lastMove = 0;
  std::optional<std::string> gameType;
  bool expansionGame = false;

  void Describe(MemberList& members) override;
};

/// A player has resigned, with what that did to the receiver's rating.
struct ResignedFromGame : Tessel::messages::GameMessage {
  int eloChange = 0;
  int newEloRating = 0;

  void Describe(MemberList& members) override;
};

/// A request for a game among friends. It never travels.
struct FriendGameRequest {
  std::vector<std::string> usernames;
  int numberOfAI = 0;
  runtime::Guid requestID;
};

/// A game that can be resumed, as a menu sees it.
struct ReconnectData {
  GameID gameID{};
  bool myTurn = false;
  std::optional<AccountID> currentTurnPlayer{};
  std::int64_t minutesSinceLastPlay = 0;
  std::string gameType{};
  std::vector<AccountIDUsername> names{};
  StringMap options{};
};

}  // namespace qiv::src::matchMaking::messages
