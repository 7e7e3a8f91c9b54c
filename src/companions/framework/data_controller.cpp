#include "companions/framework/data_controller.h"

#include <algorithm>

#include "companions/framework/companions_manager.h"
#include "engine/files/hfi_file_io.h"
#include "runtime/core/unicode.h"

namespace companions {

namespace IO = hfi::core::fileio::HFIFileIO;
namespace File = IO::File;

namespace {

/// File systems take 255 bytes for a name; the rest is room for what the system adds.
constexpr std::size_t kLongestName = 100;

}  // namespace

void MakeSaveFolder(const std::string& path, const Object* context) {
  try {
    IO::Directory::CreateDirectory(path);
  } catch (const runtime::IOException& error) {
    Log::Error("The folder " + path + " could not be made: " + error.what(), context);
  }
}

std::string KeepUnreadableCopy(const std::string& path) {
  const std::string copy = path + ".bad";
  File::Copy(path, copy, /*overwrite=*/true);
  return copy;
}

Routine WithRefusedSavesLogged(std::shared_ptr<Command> flow, std::function<void()> instead) {
  bool refused = false;
  try {
    co_yield StepThrough(std::move(flow));
  } catch (const runtime::IOException& error) {
    Log::Error(std::string("The game could not be saved: ") + error.what());
    refused = true;
  }
  if (refused) instead();
}

bool IsUsableSaveName(std::string_view name) {
  if (name.empty() || name.size() > kLongestName) return false;
  // A separator would lead out of the folder, and a dot would cut the name short when listed.
  return std::ranges::none_of(name, [](char c) {
    return c == '.' || c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

std::string ListedSaveName(const std::string& path) {
  const std::string name = IO::Path::GetFileName(path);
  return name.substr(0, name.find('.'));
}

std::vector<std::string> ListedSaveFiles(const std::string& folder) {
  std::vector<std::string> paths = IO::Directory::EnumerateFiles(folder);
  // A name that begins with a dot, and so lists as none, is a hidden file: one being written, or one that
  // the system or a copying tool keeps there. No save can be named so.
  std::erase_if(paths, [](const std::string& path) { return ListedSaveName(path).empty(); });
  return paths;
}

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
