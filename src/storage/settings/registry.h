#pragma once

#include <string>

#include "storage/settings/config/config_definition.h"
#include "storage/settings/config/multi_config.h"
#include "storage/settings/prefs/pref_definition.h"

namespace hfi::core::settings {

/// The base of a struct whose members declare settings, and which lives in a `Static`. It has the
/// configuration in place before the first of them is made.
class SettingsRegistry {
 protected:
  template <class T>
  using Config = config::ConfigDefinition<T>;
  template <class T>
  using Pref = playerPrefs::definitions::PrefDefinition<T>;

  SettingsRegistry() {
    config::ConfigDefinitionBase::InitializeDefaultConfig(config::MultiConfig::GetDirectory(),
                                                          config::MultiConfig::kFileName);
  }

  /// Addresses of the services on this machine, which is where the endpoints point unless configured.
  static std::string localHttp(const std::string& path) { return "http://127.0.0.1:47800" + path; }
  static std::string localSocket(const std::string& path) { return "ws://127.0.0.1:47800" + path; }
};

}  // namespace hfi::core::settings
