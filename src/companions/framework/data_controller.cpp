#include "companions/framework/data_controller.h"

#include "companions/framework/companions_manager.h"
#include "engine/files/hfi_file_io.h"
#include "runtime/core/unicode.h"

namespace companions {

namespace File = hfi::core::fileio::HFIFileIO::File;

void DataController::Start() {
  compMan = CompanionsManager::Instance();
  deserialize();
}

void DataController::PersistGameInProgress() { File::WriteAllText(modelPath, modelToJson()); }

void DataController::DeleteGameInProgressFromDisk() {
  File::Delete(modelPath);
  deleteGameInProgressFromDisk();
}

bool DataController::GameProgessExistsOnDisk() const { return File::Exists(modelPath); }

void DataController::deserialize() {
  if (GameProgessExistsOnDisk()) {
    try {
      const std::string json = File::ReadAllText(modelPath);
      if (runtime::unicode::Trim(json).empty()) throw FormatException("The file is empty.");
      jsonToModel(json);
      return;
    } catch (const std::exception& error) {
      Log::Warning(std::string("Error during deserialize:") + error.what(), this);
    }
  }
  jsonToModel(std::nullopt);
}

}  // namespace companions
