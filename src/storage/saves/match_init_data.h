#pragma once

#include "runtime/core/time.h"
#include "storage/saves/save_data.h"

namespace saves {

/// One seat of a match that is about to start. Without an account it gets a new random one.
struct PlayerMatchInitData {
  std::optional<std::string> name;
  bool isHuman = true;
  int aiLevel = 0;
  std::optional<StringMap> metadata = StringMap();
  std::optional<AccountID> accountID = AccountID::New();

  PlayerMatchInitData() = default;
  explicit PlayerMatchInitData(std::string name) : name(std::move(name)) {}
  PlayerMatchInitData(std::string name, std::optional<AccountID> accountID)
      : name(std::move(name)), accountID(accountID) {}
  /// A computer player.
  PlayerMatchInitData(int aiLevel, std::optional<AccountID> accountID, std::optional<std::string> name);

  /// A copy whose metadata is never absent.
  PlayerMatchInitData Clone() const;
  void AddMetadata(const std::string& key, std::string value);
  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("name", name)
        .Add("isHuman", isHuman)
        .Add("aiLevel", aiLevel)
        .Add("metadata", metadata)
        .Add("accountID", accountID);
  }
};

/// The start parameters of a match, with the state or save to resume from if it is not new.
struct MatchInitData {
  std::optional<GameID> gameID;
  std::optional<AccountID> currentTurnPlayer;
  std::optional<StringMap> options = StringMap();
  std::vector<PlayerMatchInitData> players;
  std::shared_ptr<SerializedGameState> gameState;
  std::int64_t createdAt = 0;
  std::shared_ptr<SaveData> saveData;

  /// These two do not travel.
  int randomSeed = static_cast<int>(runtime::Time::TickCount());
  std::optional<std::string> deviceUniqueIdentifier;

  MatchInitData() = default;
  explicit MatchInitData(GameID gameID) : gameID(gameID) {}

  /// The same options, players and device for a new match: no id, state or save, and a new seed.
  MatchInitData Clone() const;

  void AddPlayer(PlayerMatchInitData player) { players.push_back(std::move(player)); }
  void AddOption(const std::string& key, std::string value);
  std::string ValueForOption(const std::string& key, std::string defaultValue) const;
  /// Of the players that are human, or of those that are not, in seat order.
  std::vector<AccountID> getAccountIDs(bool isHuman) const;
  std::vector<AccountID> GetHumanAccountIDs() const { return getAccountIDs(/*isHuman=*/true); }
  std::vector<AccountID> GetAIAccountIDs() const { return getAccountIDs(/*isHuman=*/false); }
  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("gameID", gameID)
        .Add("currentTurnPlayer", currentTurnPlayer)
        .Add("options", options)
        .Add("players", players)
        .Add("gameState", gameState)
        .Add("createdAt", createdAt)
        .Add("saveData", saveData);
  }
};

}  // namespace saves
