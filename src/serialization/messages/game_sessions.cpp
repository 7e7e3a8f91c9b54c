/*
 * Works out facts from session records: a match id cut from the tail of a session id, a seat check
 * by account, and a one-line summary of a pending match.
 */
#include "serialization/messages/game_sessions.h"

#include <algorithm>

#include "foundation/util/string_util.h"

using Utils::StringUtil::JoinString;

namespace Networking::game {

std::optional<GameID> HFIGameSession::GetGameID() const {
  constexpr std::size_t kGuidLength = 36;
  // Checked before the subtraction, which would wrap round for a shorter id. With 40 characters,
  // the tail starts at 4.
  if (!gameSessionID || gameSessionID->size() < kGuidLength) return std::nullopt;
  const auto guid = runtime::Guid::TryParse(gameSessionID->substr(gameSessionID->size() - kGuidLength));
  return guid ? std::optional(GameID(*guid)) : std::nullopt;
}

bool HFIPendingGameMetadata::IsPlayerInGame(const std::optional<AccountID>& accountID) const {
  // A missing player list gives false.
  return playersInGame && std::ranges::any_of(*playersInGame, [&](const auto& player) {
           return player.accountID == accountID;
         });
}

std::string HFIPendingGameMetadata::ToString() const {
  // Leaves out hasPassword, matchType, options and game.
  return runtime::Format(
      "HFIPendingGameMetadata(GameID:{0}, CreatorID:{1}, MaximumPlayerSessionCount:{2}, AIPlayerCount: {3}, "
      "Name: {4}, CurrentPlayerSessionCount: {5}, PlayersInGame: {6}, AlreadyInGame: {7})",
      gameID, creatorID, maximumPlayerSessionCount, aiPlayerCount, name, currentPlayerSessionCount,
      JoinString(playersInGame, ", "), alreadyInGame);
}

}  // namespace Networking::game
