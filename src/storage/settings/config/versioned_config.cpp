#include "storage/settings/config/versioned_config.h"

namespace hfi::core::settings::config {

std::optional<std::string> VersionedConfig::Get(std::string_view key) const {
  if (filepath && cachedVersion != Version()) {
    cachedVersion = Version();
    config = ConfigFile(filepath->string());
  }
  auto value = config.Get(key);
  return value && !value->empty() ? value : std::nullopt;
}

}  // namespace hfi::core::settings::config
