#pragma once

#include <string>

#include "runtime/core/exceptions.h"
#include "storage/settings/setting.h"

/// Every preference and configuration definition by its key; the two kinds share one, case-sensitive, set
/// of keys. A registry's definitions are here once that registry has been used.
namespace PrefsManager {

/// Throws for an empty key and for one that is taken.
void AddConfig(const std::string& key, hfi::core::settings::ISettingDefinition& config);
/// For a definition's destructor.
void RemoveConfig(const std::string& key);
hfi::core::settings::ISettingDefinition* FindConfig(const std::string& key);

template <class Definition>
bool HasConfig(const std::string& key) {
  return dynamic_cast<Definition*>(FindConfig(key)) != nullptr;
}

template <class Definition>
Definition& GetConfig(const std::string& key) {
  auto* found = FindConfig(key);
  if (!found) throw runtime::KeyNotFoundException("No pref found for key:" + key);
  auto* typed = dynamic_cast<Definition*>(found);
  if (!typed) throw runtime::InvalidCastException("The pref '" + key + "' is of another type.");
  return *typed;
}

/// T's empty value for an unknown key.
template <class T>
T GetValue(const std::string& key) {
  return FindConfig(key) ? GetConfig<hfi::core::settings::ISetting<T>>(key).Get() : T();
}

}  // namespace PrefsManager
