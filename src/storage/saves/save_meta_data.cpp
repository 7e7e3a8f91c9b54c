/*
 * Finds a player's name in an index record and forms the record's texts.
 */
#include "storage/saves/save_meta_data.h"

#include "foundation/util/string_util.h"
#include "storage/saves/save_data.h"

namespace saves {

std::string SaveMetaData::NameForAccountID(const std::optional<AccountID>& accountID) const {
  if (!names) return {};
  // The first match wins. A missing account is compared like any other value, so it finds an entry
  // that has no account either.
  const auto player =
      std::ranges::find(*names, accountID, &Tessel::messages::AccountIDUsernameMetadata::accountID);
  // A listed account without a username gives the same empty text as an unlisted one.
  return player == names->end() ? "" : player->username.value_or("");
}

std::string SaveMetaData::GetLegacySaveFileName() const { return LegacySaveName(scenarioKey, gameID); }

std::string SaveMetaData::ToString() const {
  return runtime::Format("SaveMetaData({0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10}", gameID, gameName,
                         matchType, scenarioKey, Utils::StringUtil::JoinString(names, ", "), activePlayer,
                         turnNumber, createdAt, lastMove, lastPlayed, game);
}

}  // namespace saves
