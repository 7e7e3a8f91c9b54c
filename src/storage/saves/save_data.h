#pragma once

#include "serialization/messages/match/game_state.h"

namespace saves {

using Tessel::messages::SerializedGameState;

/// The state at a player's last completed turn, and the events recorded for that player since.
struct PlayerSaveData {
  std::shared_ptr<SerializedGameState> lastState;
  std::optional<std::vector<std::shared_ptr<HFIEvent>>> displayActions;

  void Describe(MemberList& members) {
    members.Add("lastState", lastState).Add("displayActions", displayActions);
  }
};

/// One seat of a saved match.
struct PlayerInfoSaveData {
  std::optional<AccountID> accountID;
  std::optional<std::string> screenName;
  bool isHuman = false;
  int aiLevel = 0;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("accountID", accountID)
        .Add("screenName", screenName)
        .Add("isHuman", isHuman)
        .Add("aiLevel", aiLevel);
  }
};

/// The content of a save file. Times are Unix milliseconds. A copy has player states of its own, and shares
/// the game states and events in them.
struct SaveData {
  std::optional<GameID> gameID;
  std::shared_ptr<SerializedGameState> currentState;
  std::optional<AccountID> activePlayer;
  std::optional<OrderedMap<AccountID, PlayerSaveData>> playerStates;
  int turnNumber = 0;
  std::int64_t lastPlayed = 0;
  std::int64_t createdAt = 0;
  std::optional<std::vector<PlayerInfoSaveData>> orderedPlayers;
  std::optional<std::string> scenarioKey;
  std::optional<std::string> matchType;

  SaveData() = default;
  /// A match that was last played now by the local clock, whatever `now` says. Every account starts from
  /// `startState`; throws ArgumentException for a repeated one.
  SaveData(GameID gameID, std::shared_ptr<SerializedGameState> startState,
           std::optional<AccountID> firstPlayer, const std::vector<AccountID>& accountIDs, int turn,
           std::int64_t started, std::int64_t now, std::vector<PlayerInfoSaveData> players,
           std::optional<std::string> scenarioKey, std::string matchType);

  bool myTurn(const std::optional<AccountID>& myAccountID) const { return activePlayer == myAccountID; }
  std::string GetSaveFileName() const { return runtime::ToText(gameID); }
  std::string GetLegacyFilename() const;
  SaveData DeepCopy() const { return *this; }

  void Describe(MemberList& members) {
    members.Add("gameID", gameID)
        .Add("currentState", currentState)
        .Add("activePlayer", activePlayer)
        .Add("playerStates", playerStates)
        .Add("turnNumber", turnNumber)
        .Add("lastPlayed", lastPlayed)
        .Add("createdAt", createdAt)
        .Add("orderedPlayers", orderedPlayers)
        .Add("scenarioKey", scenarioKey)
        .Add("matchType", matchType);
  }
};

/// The name under which earlier releases kept a save. A missing scenario key differs from an empty one.
std::string LegacySaveName(const std::optional<std::string>& scenarioKey,
                           const std::optional<GameID>& gameID);

}  // namespace saves
