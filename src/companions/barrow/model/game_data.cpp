/*
 * Builds roster players and names the members of players, results and games that a saved file
 * holds. Links and totals are not among them, so after reading they keep their defaults until
 * something sets them again.
 */
#include "companions/barrow/model/game_data.h"

namespace barrow {

PlayerPtr PlayerData::Named(std::string name) {
  return std::make_shared<PlayerData>(PlayerData{.playerID = ItemID(), .name = std::move(name)});
}

std::vector<GamePtr> PlayerData::Games() const {
  std::vector<GamePtr> games;
  // A game that no longer exists locks to null and is skipped, so positions in the result need not
  // match those in `gamesPlayed`.
  for (const std::weak_ptr<GameData>& played : gamesPlayed) {
    if (GamePtr game = played.lock()) {
      games.push_back(std::move(game));
    }
  }
  return games;
}

void PlayerData::Describe(MemberList& members) { members.Add("playerID", playerID).Add("name", name); }

void PlayerGameData::Describe(MemberList& members) {
  members.Add("playerID", playerID).Add("status", status).Add("colorKey", colorKey);
  members.Add("tokenPoints", tokenPoints).Add("goldPoints", goldPoints).Add("cardPoints", cardPoints);
  members.Add("artifactsRecovered", artifactsRecovered);
}

void GameData::Describe(MemberList& members) {
  members.Add("playerData", playerData).Add("encounter", encounter).Add("soloEncounter", soloEncounter);
  members.Add("artifactsSetAside", artifactsSetAside);
}

}  // namespace barrow
