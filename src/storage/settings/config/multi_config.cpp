#include "storage/settings/config/multi_config.h"

#include <fmt/format.h>

#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "runtime/vocabulary.h"

namespace hfi::core::settings::config::MultiConfig {
namespace {

struct Source {
  std::filesystem::path file = runtime::Application::AssetsPath() / kFileName;
};

}  // namespace

std::filesystem::path GetDirectory() {
  const std::filesystem::path& source = Static<Source>().file;
  const std::filesystem::path& folder = runtime::Application::PersistentDataPath();
  try {
    // It may hold API keys.
    runtime::ReplaceFile(folder / kFileName, runtime::ReadFile(source), runtime::FileAccess::OwnerOnly);
  } catch (const runtime::IOException& error) {
    Log::Error(fmt::format("Error received when attempting to get config from the path {} Error: {}\n",
                           source.string(), error.what()));
  }
  return folder;
}

void UsePackagedFile(std::filesystem::path file) { Static<Source>().file = std::move(file); }

}  // namespace hfi::core::settings::config::MultiConfig
