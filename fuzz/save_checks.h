#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/device/files.h"

/// A folder of this process for the files that a target hands to a reader, there until the process exits.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("lodge-fuzz-" + std::to_string(getpid()));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  // Registered after the path, so that it runs before the path is destroyed.
  static const bool removedAtExit = std::atexit([] {
                                      std::error_code ignored;
                                      std::filesystem::remove_all(folder, ignored);
                                    }) == 0;
  (void)removedAtExit;
  return folder;
}

/// Puts the bytes where the reader looks, in place of whatever the last input left there.
inline void PutFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::remove(path.string() + ".bad", ignored);
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

/// A reader must leave a file that it could not take as it was: the player may still rescue it.
inline void RequireUntouched(const std::filesystem::path& path, std::string_view bytes) {
  if (runtime::ReadFile(path) != bytes) std::abort();
}

/// Whether the reader set the file aside, as it does with one that it cannot read. The copy beside it must
/// then hold the bytes as they were.
inline bool SetAside(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path copy = path.string() + ".bad";
  std::error_code ignored;
  if (!std::filesystem::exists(copy, ignored)) return false;
  RequireUntouched(copy, bytes);
  return true;
}

/// What was read saves, and the saved text reads back and saves as the same text: nothing a player has is
/// lost on the next start.
template <class Save, class Reload>
void RequireStableSave(Save save, Reload reload) {
  const std::string first = save();
  reload(first);
  if (save() != first) std::abort();
}

/// A companion's score controller, opened up where the scene would call it.
template <class Controller>
class ScoreLog : public Controller {
 public:
  using Controller::jsonToModel;
  using Controller::modelToJson;

  /// Reads the bytes as the log, as the companion does on start, and whether it could. The file stays as it
  /// was; one that cannot be read is set aside, with an empty log in its place.
  bool Open(std::string_view bytes) {
    const std::filesystem::path path = ScratchFolder() / "scores.json";
    PutFile(path, bytes);
    this->modelPath = path.string();
    this->LoadGameInProgress();
    RequireUntouched(path, bytes);
    return !SetAside(path, bytes);
  }
};
