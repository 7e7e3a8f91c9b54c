/*
 * Sets up the content of a new save and composes the legacy name of its file. The constructor
 * gives each account a player state of its own. The name function also serves the index records,
 * so a save and its record arrive at the same legacy name for the same key and id.
 */
#include "storage/saves/save_data.h"

#include "foundation/util/unix_time_util.h"
#include "runtime/core/time.h"

namespace saves {

std::string PlayerInfoSaveData::ToString() const {
  return runtime::Format("PlayerInfoSaveData({0},{1},{2},{3})", accountID, screenName, isHuman, aiLevel);
}

SaveData::SaveData(GameID gameID, std::shared_ptr<SerializedGameState> startState,
                   std::optional<AccountID> firstPlayer, const std::vector<AccountID>& accountIDs, int turn,
                   std::int64_t started, std::int64_t /*now*/, std::vector<PlayerInfoSaveData> players,
                   std::optional<std::string> scenarioKey, std::string matchType)
    : gameID(gameID),
      currentState(std::move(startState)),
      activePlayer(firstPlayer),
      playerStates(std::in_place),
      turnNumber(turn),
      lastPlayed(UnixTimeUtil::ToUnixTimeMilliseconds(runtime::Time::LocalNow())),
      createdAt(started),
      orderedPlayers(std::move(players)),
      scenarioKey(std::move(scenarioKey)),
      matchType(std::move(matchType)) {
  for (const AccountID& account : accountIDs) {
    const auto [entry, added] = playerStates->try_emplace(account);
    if (!added) throw runtime::ArgumentException("The account " + account.ToString() + " is repeated.");
    // Reads the member, since `startState` was moved into it above. The accounts all share this
    // one state object.
    entry->second.lastState = currentState;
    // The list is present but empty, which differs from an absent one.
    entry->second.displayActions.emplace();
  }
}

std::string SaveData::GetLegacyFilename() const { return LegacySaveName(scenarioKey, gameID); }

std::string LegacySaveName(const std::optional<std::string>& scenarioKey,
                           const std::optional<GameID>& gameID) {
  // An empty key gives the id alone, and the key "intro" gives "intro-" followed by the id. A
  // missing key does not equal "" and so takes the second form.
  return scenarioKey == "" ? runtime::ToText(gameID) : runtime::Format("{0}-{1}", scenarioKey, gameID);
}

}  // namespace saves
