#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "storage/settings/setting.h"

namespace hfi::core::settings::config {

class IVersionedConfig;

/// One key of the configuration, as a bool, an int or a text: the session's override if there is one, else
/// the file's value if it converts, else the default. Nothing is ever written back.
template <class T>
class ConfigSetting : public Tessel::utils::VersionedModel, public ISessionWritableSetting<T> {
 public:
  ConfigSetting(std::shared_ptr<const IVersionedConfig> config, std::string key, T defaultValue);

  T Get() const override;
  std::uint64_t Version() const override;
  void SetWithoutSave(const T& value) override;
  void DeleteWithoutSave() override;

 private:
  std::shared_ptr<const IVersionedConfig> config;
  std::string key;
  T defaultValue;
  mutable std::optional<T> cachedValue;
  std::optional<T> sessionAlteredValue;
};

class ConfigDefinitionBase : public ISettingDefinition {
 public:
  /// Sets the configuration that definitions read, and must come before the first of them. Only the first
  /// call counts.
  static void InitializeDefaultConfig(const std::filesystem::path& folder, const std::string& filename);
  static void InitializeDefaultConfig(std::string_view contents);

  ~ConfigDefinitionBase() override;

  const std::string& Key() const { return key; }

 protected:
  explicit ConfigDefinitionBase(std::string key);

  const std::shared_ptr<const IVersionedConfig> config;

 private:
  std::string key;
};

/// Declares a configuration key, and stands in for its setting.
template <class T>
class ConfigDefinition : public ConfigDefinitionBase, public ISessionWritableSetting<T> {
 public:
  explicit ConfigDefinition(std::string key, T defaultValue = T())
      : ConfigDefinitionBase(std::move(key)), Default(defaultValue), setting(config, Key(), defaultValue) {}

  ConfigSetting<T>& Setting() const override { return setting; }

  T Get() const override { return setting.Get(); }
  std::uint64_t Version() const override { return setting.Version(); }
  void SetWithoutSave(const T& value) override { setting.SetWithoutSave(value); }
  void DeleteWithoutSave() override { setting.DeleteWithoutSave(); }

  const T Default;

 private:
  mutable ConfigSetting<T> setting;
};

using BoolConfigDefinition = ConfigDefinition<bool>;
using IntConfigDefinition = ConfigDefinition<int>;
/// The file cannot give an empty text, so an empty one always means "not configured".
using StringConfigDefinition = ConfigDefinition<std::string>;

}  // namespace hfi::core::settings::config
