#pragma once

#include "runtime/core/format.h"
#include "serialization/messages/accounts.h"

namespace saves {

/// What lists and menus show of a match: an entry of the save index, or one of the game service's active
/// matches. Times are Unix milliseconds; `game` is the client id of the title.
struct SaveMetaData {
  std::optional<GameID> gameID;
  std::optional<StringMap> options;
  std::optional<std::vector<Tessel::messages::AccountIDUsernameMetadata>> names;
  std::optional<AccountID> activePlayer;
  int turnNumber = 0;
  std::int64_t createdAt = 0;
  std::int64_t lastMove = 0;
  std::int64_t lastPlayed = 0;
  std::optional<std::string> scenarioKey;
  std::optional<std::string> gameName;
  std::optional<std::string> gameResults;
  std::optional<std::string> matchType;
  std::optional<std::string> game;

  /// Empty for an account that is not among the names.
  std::string NameForAccountID(const std::optional<AccountID>& accountID) const;
  bool myTurn(const std::optional<AccountID>& myAccountID) const { return activePlayer == myAccountID; }
  std::string GetSaveFileName() const { return runtime::ToText(gameID); }
  std::string GetLegacySaveFileName() const;
  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("gameID", gameID)
        .Add("options", options)
        .Add("names", names)
        .Add("activePlayer", activePlayer)
        .Add("turnNumber", turnNumber)
        .Add("createdAt", createdAt)
        .Add("lastMove", lastMove)
        .Add("lastPlayed", lastPlayed)
        .Add("scenarioKey", scenarioKey)
        .Add("gameName", gameName)
        .Add("gameResults", gameResults)
        .Add("matchType", matchType)
        .Add("game", game);
  }
};

/// The content of the save index: the device's offline identities, and one record per saved match.
struct GameMetaData {
  std::optional<std::vector<runtime::Guid>> offlineAccounts;
  std::optional<OrderedMap<GameID, SaveMetaData>> matchData;

  void Describe(MemberList& members) {
    members.Add("offlineIDs", offlineAccounts).Add("gamesMeta", matchData);
  }
};

}  // namespace saves
