/*
 * Looks keys up in the parsed configuration, parsing the file again first if the version has moved
 * since the last parse.
 */
#include "storage/settings/config/versioned_config.h"

namespace hfi::core::settings::config {

std::optional<std::string> VersionedConfig::Get(std::string_view key) const {
  updateConfig();
  auto value = config.Get(key);
  return value && !value->empty() ? value : std::nullopt;
}

void VersionedConfig::updateConfig() const {
  // A configuration built from contents has no path and keeps its first parse.
  if (!filepath || cachedVersion == Version()) return;
  cachedVersion = Version();
  config = ConfigFile(filepath->string());
}

}  // namespace hfi::core::settings::config
