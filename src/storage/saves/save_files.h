#pragma once

#include <optional>
#include <string>

#include "storage/saves/save_meta_data.h"

namespace saves {

/// The save folder, under the app's data folder, and the names of the files in it.
inline constexpr const char* saveFolder = "savedgames/";
inline constexpr const char* metaDataFilePath = "savedgames/_GameMetaData";
/// Of the game id.
inline constexpr const char* saveFileNamePattern = "{0}.json";
/// Of the legacy name, which holds the scenario key as well.
inline constexpr const char* legacySaveFileNamePattern = "SaveGame-{0}.json";

/// Earlier releases kept saves in another place and under another name; the two vary independently.
enum class SaveLocation { Current, Legacy };
enum class SaveNaming { Current, Legacy };

std::string SaveFolderPath();
std::string IndexPath(SaveLocation location = SaveLocation::Current);
std::string SavePath(const std::optional<GameID>& gameID, SaveLocation location = SaveLocation::Current);

/// Nothing for a legacy name whose scenario key, which comes from files and servers, would lead out of the
/// save folder.
std::optional<std::string> SavePath(const std::optional<GameID>& gameID,
                                    const std::optional<std::string>& scenarioKey, SaveLocation location,
                                    SaveNaming naming);

/// Nothing when the file is missing or holds no index. A file that cannot be read at the moment is renamed
/// to "<path>.bad", so that the index which replaces it destroys nothing.
std::optional<GameMetaData> attemptLoadGameMetaData(const std::string& path);

/// Replaces a file of the save folder atomically, creating the folder if need be. For any thread.
void WriteSaveFile(const std::string& path, const std::string& text);

}  // namespace saves
