#include <filesystem>

#include "engine/files/hfi_file_io.h"
#include "foundation/commands/task_runner.h"
#include "runtime/core/guid.h"
#include "serialization/json/json.h"
#include "storage/saves/save_meta_data_provider.h"
#include "storage/settings/prefs.h"

namespace saves {

namespace {

namespace Directory = hfi::core::fileio::HFIFileIO::Directory;
namespace File = hfi::core::fileio::HFIFileIO::File;
namespace JSON = Tessel::json::JSON;

bool SupportsLegacySaves() { return Prefs().SupportLegacySaveFiles.Get(); }

SaveMetaData IndexRecordOf(const SaveData& save, std::optional<StringMap> options) {
  SaveMetaData record{.gameID = save.gameID,
                      .options = std::move(options),
                      .lastPlayed = save.lastPlayed,
                      .scenarioKey = save.scenarioKey,
                      .matchType = save.matchType};
  record.names.emplace();
  for (const PlayerInfoSaveData& player : save.orderedPlayers.value_or(std::vector<PlayerInfoSaveData>())) {
    record.names->push_back({player.accountID, player.screenName, StringMap()});
  }
  record.gameName = record.names->size() == 1 ? "OfflineSaveGameSoloMode" : "OfflineSaveGame";
  return record;
}

/// A failure is only logged: the save has been read, and can move next time.
void MoveUnlessTaken(const std::string& from, const std::string& to) {
  if (File::Exists(to)) return;
  runtime::RunLogged([&] {
    Directory::CreateDirectory(SaveFolderPath());
    std::filesystem::rename(from, to);
  });
}

/// A failure is only logged: a file that holds no save is no save, whether or not the folder lets it go.
void DeleteUnreadable(const std::string& path) {
  runtime::RunLogged([&] { File::Delete(path); });
}

}  // namespace

Routine SaveMetaDataProvider::SaveGame(std::shared_ptr<const SaveData> saveData,
                                       std::optional<StringMap> options) {
  if (!saveData || !saveData->gameID) throw ArgumentException("A save needs a game id.");
  loop->dataToSave = std::move(saveData);
  loop->optionsToSave = std::move(options);
  Log::Info(runtime::Format("SaveMetaDataProvider.SaveGame version: {0}", ++loop->version));
  co_yield NextFrame();
  if (loop->running) co_return;

  loop->running = true;
  const ScopeExit release([this] { loop->running = false; });
  while (loop->writtenVersion != loop->version) {
    co_yield StepThrough(SaveGameInternal());
  }
  if (loop->lastWriteSucceeded) {
    Log::Info(runtime::Format("Save complete version: {0} {1}", loop->version, loop->writtenVersion));
  }
}

Routine SaveMetaDataProvider::SaveGameInternal() {
  loop->writtenVersion = loop->version;
  loop->lastWriteSucceeded = false;
  SaveData copy = loop->dataToSave->DeepCopy();
  if (!saveLocalFile && copy.playerStates) {
    for (auto& [account, state] : *copy.playerStates) {
      state.lastState = nullptr;
    }
  }
  SaveMetaData record = IndexRecordOf(copy, loop->optionsToSave);
  const std::string path = SavePath(copy.gameID);

  try {
    co_yield StepThrough(threadedSerialize(path, JSON::ToJSON(copy)));
    // A delete that came during the write has waited for it and removed the file.
    if (!File::Exists(path)) co_return;
    UpdateData(std::move(record));
    co_yield StepThrough(threadedSerialize(IndexPath(), JSON::ToJSON(GameData())));
    loop->lastWriteSucceeded = true;
  } catch (const runtime::Exception&) {
    Log::Exception(std::current_exception(), this);
  }
}

Routine SaveMetaDataProvider::threadedSerialize(std::string path, std::string text) {
  Utils::commands::CommandUtil::SetPaused(true);
  const ScopeExit resume([this] {
    awaitWriter();
    Utils::commands::CommandUtil::SetPaused(false);
  });
  loop->writer = runtime::RunInBackground(
      [path = std::move(path), text = std::move(text)] { WriteSaveFile(path, text); });
  while (!loop->writer.IsDone()) {
    co_yield NextFrame();
  }
  loop->writer.Result();
}

void SaveMetaDataProvider::awaitWriter() const {
  if (loop->writer) {
    loop->writer.Wait();
  }
}

// A match's save file is written before the index that lists it, so an app stopped between the two leaves
// the file unlisted. Its record is made again from the file as the save would have made it, but for the
// match's options, which only the file's next save brings back. An index that had to be made anew lists the
// saves of the old one in the same way: their players keep the old offline identities, which are gone.
void SaveMetaDataProvider::listUnlistedSaves() {
  std::vector<std::string> files;
  try {
    if (Directory::Exists(SaveFolderPath())) files = Directory::EnumerateFiles(SaveFolderPath());
  } catch (const runtime::IOException& error) {
    // The index as it was is still the index: the start goes on with it.
    Log::Warning(runtime::Format("The save folder could not be listed: {0}", error.what()), this);
  }
  for (const std::string& path : files) {
    const std::filesystem::path file(path);
    const std::optional<runtime::Guid> id = runtime::Guid::TryParse(file.stem().string());
    if (file.extension() != ".json" || !id ||
        std::filesystem::path(SavePath(GameID(*id))).filename() != file.filename() ||
        matches().contains(GameID(*id))) {
      continue;
    }
    std::optional<SaveData> save;
    try {
      save = JSON::Deserialize<SaveData>(File::ReadAllText(path));
    } catch (const std::exception& error) {
      // It stays as it is, and unlisted, as it was.
      Log::Warning(runtime::Format("The unlisted save {0} could not be read: {1}", path, error.what()), this);
      continue;
    }
    if (!save || save->gameID != GameID(*id)) continue;
    Log::Info(runtime::Format("The index of saved games lists the save {0} again.", path), this);
    UpdateData(IndexRecordOf(*save, std::nullopt));
  }
}

void SaveMetaDataProvider::writeIndex() const {
  awaitWriter();
  WriteSaveFile(IndexPath(), JSON::ToJSON(GameData()));
}

std::shared_ptr<SaveData> SaveMetaDataProvider::LoadDataFromMeta(const SaveMetaData& record,
                                                                 SaveNaming naming) {
  return loadFromEitherLocation(SaveMetaData(record), naming).save;
}

std::shared_ptr<SaveData> SaveMetaDataProvider::LoadDataFromMeta(const SaveMetaData& record,
                                                                 SaveLocation location, SaveNaming naming) {
  return attemptLoad(SaveMetaData(record), location, naming).save;
}

SaveMetaDataProvider::LoadAttempt SaveMetaDataProvider::loadFromEitherLocation(const SaveMetaData& record,
                                                                               SaveNaming naming) {
  for (const SaveLocation location : {SaveLocation::Current, SaveLocation::Legacy}) {
    LoadAttempt attempt = attemptLoad(record, location, naming);
    if (attempt.save || attempt.failedForNow) return attempt;
  }
  RemoveMetaData(record.gameID);
  return {};
}

SaveMetaDataProvider::LoadAttempt SaveMetaDataProvider::attemptLoad(const SaveMetaData& record,
                                                                    SaveLocation location,
                                                                    SaveNaming naming) {
  awaitWriter();
  const auto path = SavePath(record.gameID, record.scenarioKey, location, naming);
  if (!path || !File::Exists(*path)) return {};

  std::optional<SaveData> save;
  try {
    save = JSON::Deserialize<SaveData>(File::ReadAllText(*path));
  } catch (const runtime::FileNotFoundException&) {
    Log::Exception(std::current_exception(), this);
    if (naming == SaveNaming::Current && SupportsLegacySaves()) {
      return loadFromEitherLocation(record, SaveNaming::Legacy);
    }
    if (naming == SaveNaming::Legacy && location == SaveLocation::Legacy) {
      RemoveMetaData(record.gameID);
    }
    return {};
  } catch (const runtime::IOException&) {
    Log::Exception(std::current_exception(), this);
    return {.failedForNow = true};
  }

  if (location == SaveLocation::Legacy || naming == SaveNaming::Legacy) {
    save ? MoveUnlessTaken(*path, SavePath(record.gameID)) : DeleteUnreadable(*path);
  }
  return {.save = save ? std::make_shared<SaveData>(std::move(*save)) : nullptr};
}

Routine SaveMetaDataProvider::DeleteSaveGame(std::shared_ptr<const SaveData> saveData, SaveNaming naming,
                                             std::shared_ptr<DeleteStatus> status) {
  if (!status) {
    status = std::make_shared<DeleteStatus>();
  }
  co_yield StepThrough(DeleteSaveGame(saveData, status, SaveLocation::Legacy, naming));
  if (!status->deleted) {
    co_yield StepThrough(DeleteSaveGame(saveData, status, SaveLocation::Current, naming));
  }
}

Routine SaveMetaDataProvider::DeleteSaveGame(std::shared_ptr<const SaveData> saveData,
                                             std::shared_ptr<DeleteStatus> status, SaveLocation location,
                                             SaveNaming naming) {
  if (!saveData) co_return;
  awaitWriter();

  const auto path = SavePath(saveData->gameID, saveData->scenarioKey, location, naming);
  if (path && File::Exists(*path)) {
    File::Delete(*path);
    RemoveMetaData(saveData->gameID);
    writeIndex();
    if (status) {
      status->deleted = true;
    }
  } else if (naming == SaveNaming::Current && SupportsLegacySaves()) {
    co_yield StepThrough(DeleteSaveGame(saveData, SaveNaming::Legacy));
  }
}

void SaveMetaDataProvider::DeleteSave(const SaveMetaData& record) {
  awaitWriter();
  File::Delete(SavePath(record.gameID));
  RemoveMetaData(record.gameID);
  writeIndex();
}

void SaveMetaDataProvider::ClearSaves() {
  awaitWriter();
  Clear();
  // Replacing the index, rather than deleting it with the rest, keeps the identities if the app dies here.
  writeIndex();
  for (const std::string& path : Directory::EnumerateFiles(SaveFolderPath())) {
    if (std::filesystem::path(path).filename() != std::filesystem::path(IndexPath()).filename()) {
      File::Delete(path);
    }
  }
}

}  // namespace saves
