/*
 * Builds, copies and queries the start parameters of a match and of its seats. A match clone is
 * assembled from clones of its seats, so options and metadata are present in the copy even where
 * the source had none. The account queries filter the same player list by the human flag.
 */
#include "storage/saves/match_init_data.h"

#include "foundation/util/dictionary_util.h"

namespace saves {

// Fills in a missing account, whereas the constructor that takes only a name and an account keeps
// it missing.
PlayerMatchInitData::PlayerMatchInitData(int aiLevel, std::optional<AccountID> accountID,
                                         std::optional<std::string> name)
    : name(std::move(name)),
      isHuman(false),
      aiLevel(aiLevel),
      accountID(accountID ? *accountID : AccountID::New()) {}

PlayerMatchInitData PlayerMatchInitData::Clone() const {
  PlayerMatchInitData clone = *this;
  clone.metadata = metadata.value_or(StringMap());
  return clone;
}

void PlayerMatchInitData::AddMetadata(const std::string& key, std::string value) {
  Utils::DictionaryUtil::Put(metadata, key, std::move(value));
}

std::string PlayerMatchInitData::ToString() const {
  return runtime::Format("PlayerMatchInitData({0}, {1}, {2}, {3})", accountID, name, isHuman, aiLevel);
}

MatchInitData MatchInitData::Clone() const {
  // Starting from a default object gives a fresh tick-count seed, a creation time of 0 and no
  // current player. A field added to the struct is left out of clones until it is copied here too.
  MatchInitData clone;
  clone.options = options.value_or(StringMap());
  std::ranges::transform(players, std::back_inserter(clone.players), &PlayerMatchInitData::Clone);
  clone.deviceUniqueIdentifier = deviceUniqueIdentifier;
  return clone;
}

void MatchInitData::AddOption(const std::string& key, std::string value) {
  Utils::DictionaryUtil::Put(options, key, std::move(value));
}

std::string MatchInitData::ValueForOption(const std::string& key, std::string defaultValue) const {
  return Utils::DictionaryUtil::ValueOr(options, key, std::move(defaultValue));
}

std::vector<AccountID> MatchInitData::getAccountIDs(bool isHuman) const {
  std::vector<AccountID> accounts;
  for (const PlayerMatchInitData& player : players) {
    // Seats without an account are skipped, so positions in the result need not match seat
    // numbers.
    if (player.isHuman == isHuman && player.accountID) {
      accounts.push_back(*player.accountID);
    }
  }
  return accounts;
}

std::string MatchInitData::ToString() const {
  return runtime::Format("[MatchInitData {0} players:{1} resuming:{2}]", gameID, players.size(),
                         gameState != nullptr);
}

}  // namespace saves
