#pragma once

#include <functional>

#include "runtime/core/task.h"
#include "runtime/vocabulary.h"
#include "serialization/records/match_type.h"
#include "storage/saves/save_data.h"
#include "storage/saves/save_files.h"

namespace saves {

/// Tells the caller of a delete routine whether it removed a file.
struct DeleteStatus {
  bool deleted = false;
};

/// Owns the matches saved on the device: one file each, and an index that lists them and holds the device's
/// offline identities. Main thread only; every query throws InvalidOperationException before Init.
///
/// A save is turned into text on the main thread, which is its snapshot, and goes to disk on another.
/// Whatever else touches the files first waits for that write, so writes never overlap or swap places.
class SaveMetaDataProvider : public Component {
 public:
  /// Whether save files keep each player's last state.
  bool saveLocalFile = false;

  /// Loads the index, or writes a new one.
  void Init();

  /// Writes the save and then the index. Requests that arrive meanwhile end at once, and only the newest of
  /// them is written next. A failed write is logged and leaves the old files whole.
  Routine SaveGame(std::shared_ptr<const SaveData> saveData, std::optional<StringMap> options);

  /// Null when there is no usable save. A missing or unparsable one leaves the index in memory; one that
  /// cannot be read just now stays.
  std::shared_ptr<SaveData> LoadDataFromMeta(const SaveMetaData& record,
                                             SaveNaming naming = SaveNaming::Current);
  /// One attempt. A save found in a legacy place or under a legacy name moves to its current path.
  std::shared_ptr<SaveData> LoadDataFromMeta(const SaveMetaData& record, SaveLocation location,
                                             SaveNaming naming);

  /// A save whose file is missing keeps its index record.
  Routine DeleteSaveGame(std::shared_ptr<const SaveData> saveData, SaveNaming naming = SaveNaming::Current,
                         std::shared_ptr<DeleteStatus> status = nullptr);
  /// One attempt.
  Routine DeleteSaveGame(std::shared_ptr<const SaveData> saveData, std::shared_ptr<DeleteStatus> status,
                         SaveLocation location, SaveNaming naming);
  void DeleteSave(const SaveMetaData& record);
  /// Deletes every file in the save folder, whoever wrote it. The offline identities stay.
  void ClearSaves();

  const GameMetaData& GameData() const;
  std::vector<SaveMetaData> GetGames() const;
  std::optional<SaveMetaData> GetSaveForGame(const GameID& gameID) const;
  std::optional<SaveMetaData> GetFirstMatchOfType(hfi::core::match::MatchType matchType) const;
  std::optional<SaveMetaData> GetMetaDataForScenarioKey(const std::optional<std::string>& scenarioKey) const;
  std::optional<SaveMetaData> GetMetaDataForScenarioKeyAndMatchType(
      const std::optional<std::string>& scenarioKey, const std::optional<std::string>& matchType) const;
  bool HasGameContainingScenarioKey(const std::optional<std::string>& scenarioKey) const;
  /// Sets `fileName` only when there is such a game.
  bool HasGameContainingScenarioKey(const std::optional<std::string>& scenarioKey,
                                    std::string& fileName) const;
  std::shared_ptr<SaveData> GetFirstGame();
  std::shared_ptr<SaveData> GetGameContainingScenarioKey(const std::optional<std::string>& scenarioKey);
  /// The all-zero GUID for a seat that has no identity.
  runtime::Guid GetOfflineGuid(int seat) const;

  /// These change the index in memory only. SetData supplies what the given index lacks.
  void SetData(GameMetaData data);
  void UpdateData(SaveMetaData record);
  void RemoveMetaData(const std::optional<GameID>& gameID);
  void Clear();

 private:
  struct LoadAttempt {
    std::shared_ptr<SaveData> save;
    bool failedForNow = false;
  };

  struct SaveLoop {
    std::shared_ptr<const SaveData> dataToSave;
    std::optional<StringMap> optionsToSave;
    std::uint32_t version = 0;
    std::uint32_t writtenVersion = 0;
    bool running = false;
    bool lastWriteSucceeded = false;
    runtime::Task<> writer;
  };

  Routine SaveGameInternal();
  Routine threadedSerialize(std::string path, std::string text);
  void awaitWriter() const;
  void writeIndex() const;
  void listUnlistedSaves();

  LoadAttempt loadFromEitherLocation(const SaveMetaData& record, SaveNaming naming);
  LoadAttempt attemptLoad(const SaveMetaData& record, SaveLocation location, SaveNaming naming);

  OrderedMap<GameID, SaveMetaData>& matches();
  std::optional<SaveMetaData> findFirst(const std::function<bool(const SaveMetaData&)>& wanted) const;

  std::optional<GameMetaData> gameData;
  Transient<SaveLoop> loop;
};

}  // namespace saves
