#include "storage/settings/prefs/pref_definition.h"

#include "runtime/core/unicode.h"
#include "storage/settings/prefs/encrypted_setting.h"

namespace hfi::core::settings::playerPrefs::definitions {
namespace {

constexpr int kShortestSalt = 8;

std::string padded(std::string salt) {
  const int missing = kShortestSalt - static_cast<int>(runtime::unicode::Utf16Length(salt));
  if (missing > 0) {
    runtime::Log::Warning("salt must be at least a length of 8, salt will be padded with = characters");
    salt.append(missing, '=');
  }
  return salt;
}

}  // namespace

template class PrefDefinition<bool>;
template class PrefDefinition<int>;
template class PrefDefinition<float>;
template class PrefDefinition<std::string>;

EncryptedStringPrefDefinition::EncryptedStringPrefDefinition(std::string key, std::string salt,
                                                             PrefScope scope, std::string defaultValue,
                                                             NamespaceSetting namespaceSetting)
    : PrefDefinition(std::move(key), scope, std::move(defaultValue), namespaceSetting),
      salt(padded(std::move(salt))) {}

std::unique_ptr<IRevertableSetting<std::string>> EncryptedStringPrefDefinition::createSetting() const {
  return std::make_unique<EncryptedSetting>(Key(), Default, salt, namespaceSetting);
}

}  // namespace hfi::core::settings::playerPrefs::definitions
