#include "storage/settings/prefs_manager.h"

#include <unordered_map>

#include "runtime/core/statics.h"

using hfi::core::settings::ISettingDefinition;

namespace {

struct Definitions {
  std::unordered_map<std::string, ISettingDefinition*> configDefinitionMap;
};

}  // namespace

void PrefsManager::AddConfig(const std::string& key, ISettingDefinition& config) {
  if (key.empty()) throw runtime::ArgumentException("Key cannot be empty.");
  if (!runtime::Static<Definitions>().configDefinitionMap.emplace(key, &config).second) {
    throw runtime::ArgumentException("A setting with the key '" + key + "' has already been added.");
  }
}

void PrefsManager::RemoveConfig(const std::string& key) {
  if (auto* definitions = runtime::StaticIfMade<Definitions>()) definitions->configDefinitionMap.erase(key);
}

ISettingDefinition* PrefsManager::FindConfig(const std::string& key) {
  const auto& configDefinitionMap = runtime::Static<Definitions>().configDefinitionMap;
  const auto found = configDefinitionMap.find(key);
  return found == configDefinitionMap.end() ? nullptr : found->second;
}
