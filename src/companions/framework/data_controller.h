#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/vocabulary.h"

namespace companions {

class CompanionsManager;

/// A name that can be a save file of a companion's folder: not empty, no dot, no separator or control
/// character, and short enough for any file system.
bool IsUsableSaveName(std::string_view name);
/// The save file's name cut at its first dot, as saves are listed.
std::string ListedSaveName(const std::string& path);
/// Full paths of the save files of a companion's folder, in the listing's order, without its hidden files.
std::vector<std::string> ListedSaveFiles(const std::string& folder);

/// Makes a companion's folder and any missing parents. Without it the companion still opens, and is logged;
/// each save that then fails says so.
void MakeSaveFolder(const std::string& path, const Object* context);

/// Copies a file that cannot be read to its path with ".bad" added, over an earlier copy, since the next save
/// replaces the file and would lose what it still holds. Answers the copy's path.
std::string KeepUnreadableCopy(const std::string& path);

/// Runs a flow whose saves the disk may refuse, as a full one or a folder that cannot be written does. The
/// refusal is logged and `instead` runs, so that nobody is left before the backdrop alone; each file keeps
/// its last good save, since files are only ever replaced whole.
Routine WithRefusedSavesLogged(std::shared_ptr<Command> flow, std::function<void()> instead);

/// Keeps a companion's model in one JSON file. A file that cannot be read is logged, counts as no saved game,
/// and stays until the next save or delete.
class DataController : public Component {
 public:
  /// Replaces the file atomically. Throws when it cannot be written; the folder must exist.
  void PersistGameInProgress();
  void LoadGameInProgress() { deserialize(); }
  /// Leaves the loaded model as it is.
  void DeleteGameInProgressFromDisk();
  bool GameProgessExistsOnDisk() const;
  virtual void PrepareResumeGameInProgress() { prepareResumeGameInProgress(); }

 protected:
  /// Loads the file, so a subclass sets `modelPath` first.
  void Start() override;

  void serialize() { PersistGameInProgress(); }
  void deserialize();

  /// After the file has been deleted.
  virtual void deleteGameInProgressFromDisk() {}
  /// Rebuilds the live game from the loaded model.
  virtual void prepareResumeGameInProgress() = 0;
  virtual std::string modelToJson() = 0;
  /// Throws for a text that is no usable model, and is then called again without one.
  virtual void jsonToModel(const std::optional<std::string>& json) = 0;

  std::string modelPath;
  Ref<CompanionsManager> compMan;
};

}  // namespace companions
