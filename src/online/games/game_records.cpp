/*
 * Names the fields of the game records for a `MemberList`, pairing each string with the member it
 * stands for. A derived record adds its base's fields by an explicit call.
 */
#include "online/games/game_records.h"

namespace qiv::src::matchMaking::messages {

void ActiveGame::Describe(MemberList& members) {
  members.Add("gameID", gameID)
      .Add("players", players)
      .Add("currentlyWaitingOnPlayer", currentlyWaitingOnPlayer)
      .Add("lastMove", lastMove)
      .Add("gameType", gameType)
      .Add("options", options);
}

void ActiveGameState::Describe(MemberList& members) {
  // `ActiveGame::Describe` is not virtual, so the base fields are listed through this qualified
  // call; without it only the two below would appear.
  ActiveGame::Describe(members);
  members.Add("gameState", gameState).Add("previousTurnDisplayActions", previousTurnDisplayActions);
}

void ReconnectableGame::Describe(MemberList& members) {
  members.Add("gameID", gameID)
      .Add("players", players)
      .Add("currentlyWaitingOnPlayer", currentlyWaitingOnPlayer)
      .Add("lastMove", lastMove)
      .Add("gameType", gameType)
      .Add("expansionGame", expansionGame);
}

void ResignedFromGame::Describe(MemberList& members) {
  members.Add("eloChange", eloChange).Add("newEloRating", newEloRating);
  GameMessage::Describe(members);
}

}  // namespace qiv::src::matchMaking::messages
