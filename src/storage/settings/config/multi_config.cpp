/*
 * Copies the packaged configuration into the persistent data folder and reports a failed copy as
 * text, which GetDirectory logs before it returns the folder all the same.
 */
#include "storage/settings/config/multi_config.h"

#include <fmt/format.h>

#include "runtime/core/log.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"

namespace hfi::core::settings::config::MultiConfig {

std::filesystem::path GetDirectory() {
  const std::filesystem::path& folder = runtime::Application::PersistentDataPath();
  std::string error;
  if (!getConfigFromURL(runtime::Application::ConfigPath(), folder / kFileName, error)) {
    runtime::Log::Error(error);
  }
  return folder;
}

bool getConfigFromURL(const std::filesystem::path& readPath, const std::filesystem::path& writePath,
                      std::string& error) {
  // The source is read in full before ReplaceFile is entered, so a failed read leaves writePath
  // untouched. Only an IOException becomes a message; other exceptions pass to the caller.
  try {
    // It may hold API keys.
    runtime::ReplaceFile(writePath, runtime::ReadFile(readPath), runtime::FileAccess::OwnerOnly);
    return true;
  } catch (const runtime::IOException& failure) {
    error += fmt::format("Error received when attempting to get config from the path {} Error: {}\n",
                         readPath.string(), failure.what());
    return false;
  }
}

}  // namespace hfi::core::settings::config::MultiConfig
