/*
 * Resolves typed configuration values and keeps the one default configuration that definitions
 * share. Each definition copies the shared pointer as it is built, and a later attempt to set
 * another configuration drops the new one. A read passes the stored text through convert, and text
 * that does not convert counts as missing. Asking for the version reads first, so code that only
 * compares versions still notices a changed file.
 */
#include "storage/settings/config/config_definition.h"

#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/vocabulary.h"
#include "storage/settings/config/versioned_config.h"
#include "storage/settings/prefs_manager.h"

namespace hfi::core::settings::config {
namespace {

struct DefaultConfig {
  std::shared_ptr<const IVersionedConfig> defaultConfig;
};

void initializeOnce(std::shared_ptr<const IVersionedConfig> config) {
  auto& current = Static<DefaultConfig>().defaultConfig;
  if (current) {
    Log::Info("Default Config already set.");
  } else {
    current = std::move(config);
  }
}

template <class T>
std::optional<T> convert(const std::string& stored) {
  return stored;
}

template <>
std::optional<bool> convert(const std::string& stored) {
  // Letter case does not matter, so "TRUE" gives true, but "1" and "yes" give nothing and Get
  // falls back to the default.
  const std::string word = runtime::unicode::ToLower(stored);
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

template <>
std::optional<int> convert(const std::string& stored) {
  // A single plus is cut, so "+5" is parsed as "5". "+-5" is passed on whole, since cutting its
  // plus would leave a valid -5.
  const bool hasPlus = stored.starts_with('+') && !stored.starts_with("+-");
  return runtime::ParseWhole<int>(std::string_view(stored).substr(hasPlus ? 1 : 0));
}

}  // namespace

template <class T>
ConfigSetting<T>::ConfigSetting(std::shared_ptr<const IVersionedConfig> config, std::string key,
                                T defaultValue)
    : config(std::move(config)), key(std::move(key)), defaultValue(std::move(defaultValue)) {}

template <class T>
T ConfigSetting<T>::Get() const {
  if (sessionAlteredValue) return *sessionAlteredValue;

  const std::optional<std::string> stored = config->Get(key);
  T value = stored ? convert<T>(*stored).value_or(defaultValue) : defaultValue;
  // The first read only fills the cache. After that a difference moves the version: 3 cached and 4
  // read now marks a change.
  if (cachedValue && *cachedValue != value) markDirty();
  cachedValue = value;
  return value;
}

template <class T>
std::uint64_t ConfigSetting<T>::Version() const {
  // Reading is what notices a changed file.
  Get();
  return VersionedModel::Version();
}

template <class T>
void ConfigSetting<T>::SetWithoutSave(const T& value) {
  // An empty override differs from any value, so the first call marks a change even if the value
  // equals the file's.
  if (std::exchange(sessionAlteredValue, value) != value) markDirty();
}

template <class T>
void ConfigSetting<T>::DeleteWithoutSave() {
  if (std::exchange(sessionAlteredValue, std::nullopt)) markDirty();
}

// The member functions are defined in this source file, so another T needs its own line here to
// link.
template class ConfigSetting<bool>;
template class ConfigSetting<int>;
template class ConfigSetting<std::string>;

void ConfigDefinitionBase::InitializeDefaultConfig(const std::filesystem::path& folder,
                                                   const std::string& filename) {
  initializeOnce(std::make_shared<VersionedConfig>(folder, filename));
}

void ConfigDefinitionBase::InitializeDefaultConfig(std::string_view contents) {
  initializeOnce(std::make_shared<VersionedConfig>(contents));
}

ConfigDefinitionBase::ConfigDefinitionBase(std::string key)
    : config(Static<DefaultConfig>().defaultConfig), key(std::move(key)) {
  // Throwing here comes before the registration, and the destructor then does not run, so there is
  // no entry to remove.
  if (!config)
    throw InvalidOperationException("'" + Key() + "' was declared before there was a configuration.");
  PrefsManager::AddConfig(Key(), *this);
}

ConfigDefinitionBase::~ConfigDefinitionBase() { PrefsManager::RemoveConfig(key); }

}  // namespace hfi::core::settings::config
