#include "storage/settings/config/multi_config.h"

#include <fmt/format.h>

#include "runtime/core/log.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"

namespace hfi::core::settings::config::MultiConfig {

std::filesystem::path GetDirectory() {
  const std::filesystem::path source = runtime::Application::ConfigPath();
  const std::filesystem::path& folder = runtime::Application::PersistentDataPath();
  try {
    // It may hold API keys.
    runtime::ReplaceFile(folder / kFileName, runtime::ReadFile(source), runtime::FileAccess::OwnerOnly);
  } catch (const runtime::IOException& error) {
    runtime::Log::Error(
        fmt::format("Error received when attempting to get config from the path {} Error: {}\n",
                    source.string(), error.what()));
  }
  return folder;
}

}  // namespace hfi::core::settings::config::MultiConfig
