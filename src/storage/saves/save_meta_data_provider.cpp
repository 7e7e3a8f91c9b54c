/*
 * Loads the index of saved games at start-up and answers queries from the records in memory. Init
 * reads the stored index, lets SetData fill its gaps and then adds saves that the index does not
 * list. Queries and changes reach the data through GameData, which throws until SetData has run.
 * The searches by type or scenario share findFirst, and those that return a whole save hand the
 * record they found to LoadDataFromMeta.
 */
#include "storage/saves/save_meta_data_provider.h"

#include "engine/files/hfi_file_io.h"
#include "foundation/util/enum_util.h"

namespace saves {

namespace {

// Applies only when identities are created; a stored list of another length is kept as it is.
constexpr std::size_t kOfflineIdentities = 4;

}  // namespace

void SaveMetaDataProvider::Init() {
  awaitWriter();
  std::optional<GameMetaData> stored;
  bool canReplace = true;
  try {
    stored = attemptLoadGameMetaData(IndexPath());
  } catch (const runtime::IOException& error) {
    // Writing over an index that could not be set aside would lose the list it may still hold.
    canReplace = false;
    Log::Error(runtime::Format("The index of saved games could not be set aside: {0}", error.what()), this);
  }
  // Judged before the legacy index is tried and before SetData fills the gaps, so an index that
  // was migrated or completed counts as not whole and is due for writing.
  const bool isWhole = stored && stored->offlineAccounts && stored->matchData;
  const std::string legacyPath = IndexPath(SaveLocation::Legacy);
  // If both locations give the same path there is nothing to migrate, and the delete at the end
  // would hit the index itself.
  const bool migrates = !stored && legacyPath != IndexPath();
  if (migrates) {
    stored = attemptLoadGameMetaData(legacyPath);
  }

  SetData(std::move(stored).value_or(GameMetaData()));
  // Must follow SetData, because it looks up and adds records in the match map. If the stored
  // index was whole, the added records stay in memory until the index is next written.
  listUnlistedSaves();
  // A data folder that cannot take the index, as one that is full, read-only or has a file where the save
  // folder belongs, must not stop the app: the index lives on in memory, and each save tries the folder
  // again and logs what it meets.
  if (!isWhole && canReplace) {
    try {
      writeIndex();
    } catch (const runtime::IOException& error) {
      Log::Error(runtime::Format("The index of saved games could not be written: {0}", error.what()), this);
    }
  }
  if (migrates) {
    hfi::core::fileio::HFIFileIO::File::Delete(legacyPath);
  }
}

// Once SetData has run, both optional parts of the index hold a value, so the callers here
// dereference them without a check.
const GameMetaData& SaveMetaDataProvider::GameData() const {
  if (!gameData) throw InvalidOperationException("The save index has not been loaded.");
  return *gameData;
}

std::vector<SaveMetaData> SaveMetaDataProvider::GetGames() const {
  std::vector<SaveMetaData> games;
  for (const auto& [gameID, record] : *GameData().matchData) {
    games.push_back(record);
  }
  return games;
}

std::optional<SaveMetaData> SaveMetaDataProvider::GetSaveForGame(const GameID& gameID) const {
  const auto& records = *GameData().matchData;
  const auto found = records.find(gameID);
  return found == records.end() ? std::nullopt : std::optional(found->second);
}

std::optional<SaveMetaData> SaveMetaDataProvider::GetFirstMatchOfType(
    hfi::core::match::MatchType matchType) const {
  // Records keep the match type as text, so the enum value is turned into text before comparing.
  const std::string name = Utils::EnumUtil::NameOrNumber(matchType);
  return findFirst([&](const SaveMetaData& record) { return record.matchType == name; });
}

std::optional<SaveMetaData> SaveMetaDataProvider::GetMetaDataForScenarioKey(
    const std::optional<std::string>& scenarioKey) const {
  // Optionals are compared, so a missing key finds a record without a key, but not one whose key
  // is empty.
  return findFirst([&](const SaveMetaData& record) { return record.scenarioKey == scenarioKey; });
}

std::optional<SaveMetaData> SaveMetaDataProvider::GetMetaDataForScenarioKeyAndMatchType(
    const std::optional<std::string>& scenarioKey, const std::optional<std::string>& matchType) const {
  return findFirst([&](const SaveMetaData& record) {
    return record.scenarioKey == scenarioKey && record.matchType == matchType;
  });
}

bool SaveMetaDataProvider::HasGameContainingScenarioKey(const std::optional<std::string>& scenarioKey) const {
  return GetMetaDataForScenarioKey(scenarioKey).has_value();
}

bool SaveMetaDataProvider::HasGameContainingScenarioKey(const std::optional<std::string>& scenarioKey,
                                                        std::string& fileName) const {
  const auto record = GetMetaDataForScenarioKey(scenarioKey);
  if (record) {
    fileName = record->GetSaveFileName();
  }
  return record.has_value();
}

std::shared_ptr<SaveData> SaveMetaDataProvider::GetFirstGame() {
  const auto record = findFirst([](const SaveMetaData&) { return true; });
  // Only the first record is tried: if its save cannot be loaded the result is null, even when
  // later ones could be. The record is a copy, so it outlasts its removal from the index during
  // loading.
  return record ? LoadDataFromMeta(*record) : nullptr;
}

std::shared_ptr<SaveData> SaveMetaDataProvider::GetGameContainingScenarioKey(
    const std::optional<std::string>& scenarioKey) {
  const auto record = GetMetaDataForScenarioKey(scenarioKey);
  return record ? LoadDataFromMeta(*record) : nullptr;
}

runtime::Guid SaveMetaDataProvider::GetOfflineGuid(int seat) const {
  const auto& identities = *GameData().offlineAccounts;
  // The signed size keeps the comparison with `seat` signed. With four identities, seats 0 to 3
  // have one, while -1 and 4 get the default GUID.
  return seat >= 0 && seat < std::ssize(identities) ? identities[seat] : runtime::Guid();
}

void SaveMetaDataProvider::SetData(GameMetaData data) {
  // Only an absent list is filled; one that is present but empty stays empty.
  if (!data.offlineAccounts) {
    std::ranges::generate(data.offlineAccounts.emplace(kOfflineIdentities), runtime::Guid::NewGuid);
  }
  if (!data.matchData) {
    data.matchData.emplace();
  }
  gameData = std::move(data);
}

void SaveMetaDataProvider::UpdateData(SaveMetaData record) {
  if (!record.gameID) throw ArgumentException("An index record needs a game id.");
  // Copied out first, because the record that holds the id is moved from in the call below, where
  // a record already listed under this id is replaced whole.
  const GameID gameID = *record.gameID;
  matches().insert_or_assign(gameID, std::move(record));
}

void SaveMetaDataProvider::RemoveMetaData(const std::optional<GameID>& gameID) {
  // A missing id is ignored, and so is one that is not listed.
  if (gameID) {
    matches().erase(*gameID);
  }
}

void SaveMetaDataProvider::Clear() { matches().clear(); }

OrderedMap<GameID, SaveMetaData>& SaveMetaDataProvider::matches() {
  // Going through GameData keeps its check for a loaded index. The cast is valid because this
  // method is not const and `gameData` is not a const member.
  return *const_cast<GameMetaData&>(GameData()).matchData;
}

std::optional<SaveMetaData> SaveMetaDataProvider::findFirst(
    const std::function<bool(const SaveMetaData&)>& wanted) const {
  for (const auto& [gameID, record] : *GameData().matchData) {
    // Returns a copy, which later changes to the index do not affect. If several records fit, the
    // map's order decides.
    if (wanted(record)) return record;
  }
  return std::nullopt;
}

}  // namespace saves
