#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "companions/barrow/data/piece_data.h"
#include "companions/barrow/model/encounter.h"
#include "companions/barrow/model/item_id.h"
#include "companions/barrow/model/solo_encounter.h"

namespace barrow {

struct GameData;
using GamePtr = std::shared_ptr<GameData>;

/// A player on the roster. Only the id and the name are saved; the rest is worked out from the history.
struct PlayerData {
  /// With a new id.
  static std::shared_ptr<PlayerData> Named(std::string name);

  /// `gamesPlayed`, ready to use.
  std::vector<GamePtr> Games() const;

  void Describe(MemberList& members);

  ItemID playerID = ItemID::Empty();
  std::string name;

  std::vector<std::weak_ptr<GameData>> gamesPlayed;
  int numGamesPlayed = 0;
  int numGamesSurvived = 0;
  int totalPointsScored = 0;
  int victories = 0;
  int deaths = 0;
  int highestScore = 0;
  int averageScore = 0;
  int goldCollected = 0;
  std::set<std::string> artifactsCollected;
};
using PlayerPtr = std::shared_ptr<PlayerData>;

/// One player's result in one game.
struct PlayerGameData {
  void Describe(MemberList& members);

  ItemID playerID = ItemID::Empty();
  /// Neither is ever null: for one that a file names in vain, there is the unnamed player or the first piece.
  PlayerPtr player;
  const PlayerPieceData* piece = nullptr;
  PlayerStatus status = PlayerStatus::Unknown;
  std::string colorKey;
  int tokenPoints = 0;
  int goldPoints = 0;
  int cardPoints = 0;
  std::vector<std::string> artifactsRecovered;

  /// Set by the data manager's `calculateTotalScore`.
  int totalScore = 0;
  int highestArtifactScore = 0;
};

/// A game in progress, which has one of the two encounters, or one of the history, which has neither.
struct GameData {
  void Describe(MemberList& members);
  void OnAfterRead() { std::erase(playerData, nullptr); }

  /// In seat order.
  std::vector<std::shared_ptr<PlayerGameData>> playerData;
  /// Null until the game is filed, and when everyone was lost.
  std::shared_ptr<PlayerGameData> winningPlayer;
  std::shared_ptr<Encounter> encounter;
  std::shared_ptr<SoloEncounter> soloEncounter;
  /// The artifacts put back in the box at set-up, which nobody can recover. A game saved before they were
  /// kept reads with none; a filed game keeps none.
  std::vector<std::string> artifactsSetAside;
};

/// A seat on the screen where the players are chosen.
struct PlayerInitData {
  bool isActive = false;
  const PlayerPieceData* pieceData = nullptr;
  PlayerPtr playerData;
};

}  // namespace barrow
