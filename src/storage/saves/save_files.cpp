/*
 * Works out where the save index and the save files lie, reads the index and writes files. Paths
 * start as a relative name, which LocationOf places under the current or the legacy data folder.
 * An index that exists but cannot be used is renamed before the caller gets nothing back, so the
 * caller may then write a new one to the same path.
 */
#include "storage/saves/save_files.h"

#include <filesystem>

#include "engine/files/hfi_file_io.h"
#include "engine/files/paths.h"
#include "runtime/core/log.h"
#include "serialization/json/json.h"
#include "storage/saves/save_data.h"

namespace saves {

namespace {

namespace HFIFileIO = hfi::core::fileio::HFIFileIO;

std::string LocationOf(const std::string& relative, SaveLocation location) {
  return location == SaveLocation::Legacy ? Paths::LegacyAppDataPath(relative) : Paths::AppDataPath(relative);
}

}  // namespace

std::string SaveFolderPath() { return LocationOf(saveFolder, SaveLocation::Current); }

std::string IndexPath(SaveLocation location) { return LocationOf(metaDataFilePath, location); }

std::string SavePath(const std::optional<GameID>& gameID, SaveLocation location) {
  return LocationOf(saveFolder + runtime::Format(saveFileNamePattern, gameID), location);
}

std::optional<std::string> SavePath(const std::optional<GameID>& gameID,
                                    const std::optional<std::string>& scenarioKey, SaveLocation location,
                                    SaveNaming naming) {
  // The current name comes from the game id alone, so the scenario key needs no check.
  if (naming == SaveNaming::Current) return SavePath(gameID, location);

  using namespace std::string_view_literals;
  const std::string name = LegacySaveName(scenarioKey, gameID);
  // The sv literal keeps the embedded null character, at which a plain C string would end. A key
  // such as "a/b" is refused, because its slash would name a subfolder.
  if (name.find_first_of("/\\\0"sv) != name.npos) return std::nullopt;
  return LocationOf(saveFolder + runtime::Format(legacySaveFileNamePattern, name), location);
}

std::optional<GameMetaData> attemptLoadGameMetaData(const std::string& path) {
  if (!HFIFileIO::File::Exists(path)) return std::nullopt;
  try {
    if (auto index = Tessel::json::JSON::Deserialize<GameMetaData>(HFIFileIO::File::ReadAllText(path))) {
      return index;
    }
    // Not an index: set aside like an unreadable one, so that the next write does not lose the list.
  } catch (const runtime::IOException&) {
    runtime::Log::Exception(std::current_exception());
  }

  std::error_code error;
  std::filesystem::rename(path, path + ".bad", error);
  // The file went away after the existence check, so there is nothing to keep.
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  // The file could not be moved, and returning nothing would invite the caller to write over it.
  if (error) runtime::ThrowFileError(error, path);
  runtime::Log::Warning("The index of saved games could not be read, and was kept as " + path + ".bad");
  return std::nullopt;
}

void WriteSaveFile(const std::string& path, const std::string& text) {
  // Only the current save folder is created, whatever folder `path` names.
  HFIFileIO::Directory::CreateDirectory(SaveFolderPath());
  HFIFileIO::File::WriteAllText(path, text);
}

}  // namespace saves
