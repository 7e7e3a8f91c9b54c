#pragma once

#include <string>

#include "storage/settings/prefs/account_pref_setting.h"
#include "storage/settings/prefs_manager.h"

namespace hfi::core::settings::playerPrefs::definitions {

enum class PrefScope { System, Account };

/// Declares a player preference, and stands in for its setting. It is shared by every account on the
/// device, unless its scope says otherwise; only a shared one can have a namespace.
template <class T>
class PrefDefinition : public RevertableDefinition<T> {
 public:
  explicit PrefDefinition(std::string key, T defaultValue = T(), NamespaceSetting namespaceSetting = nullptr)
      : PrefDefinition(std::move(key), PrefScope::System, std::move(defaultValue), namespaceSetting) {}
  ~PrefDefinition() override { PrefsManager::RemoveConfig(key); }

  /// Of the signed-in account. Such a preference has no namespace, whatever is given.
  static PrefDefinition UserPref(std::string key, T defaultValue = T(), NamespaceSetting = nullptr) {
    return PrefDefinition(std::move(key), PrefScope::Account, std::move(defaultValue), nullptr);
  }
  static PrefDefinition SystemPref(std::string key, T defaultValue = T(),
                                   NamespaceSetting namespaceSetting = nullptr) {
    return PrefDefinition(std::move(key), PrefScope::System, std::move(defaultValue), namespaceSetting);
  }

  const std::string& Key() const { return key; }
  bool IsAccountSetting() const { return scope == PrefScope::Account; }

 protected:
  PrefDefinition(std::string key, PrefScope scope, T defaultValue, NamespaceSetting namespaceSetting)
      : RevertableDefinition<T>(std::move(defaultValue)),
        namespaceSetting(namespaceSetting),
        key(std::move(key)),
        scope(scope) {
    PrefsManager::AddConfig(Key(), *this);
  }

  std::unique_ptr<IRevertableSetting<T>> createSetting() const override {
    if (IsAccountSetting()) return SimpleSettings::CreateAccount(key, this->Default);
    return SimpleSettings::CreateSystem(key, this->Default, namespaceSetting);
  }

  const NamespaceSetting namespaceSetting;

 private:
  std::string key;
  PrefScope scope;
};

extern template class PrefDefinition<bool>;
extern template class PrefDefinition<int>;
extern template class PrefDefinition<float>;
extern template class PrefDefinition<std::string>;

using BoolPrefDefinition = PrefDefinition<bool>;
using IntPrefDefinition = PrefDefinition<int>;
using FloatPrefDefinition = PrefDefinition<float>;
using StringPrefDefinition = PrefDefinition<std::string>;
using ScreenResolutionPrefDefinition = PrefDefinition<ScreenResolution>;
template <class Enumeration>
using EnumPrefDefinition = PrefDefinition<Enumeration>;

/// A text that must not lie in the store in the clear. Set the empty text to forget it.
/// It is never stored per account, even when declared as a user's preference.
class EncryptedStringPrefDefinition : public PrefDefinition<std::string> {
 public:
  EncryptedStringPrefDefinition(std::string key, std::string salt, std::string defaultValue = "",
                                NamespaceSetting namespaceSetting = nullptr)
      : EncryptedStringPrefDefinition(std::move(key), std::move(salt), PrefScope::System,
                                      std::move(defaultValue), namespaceSetting) {}

  static EncryptedStringPrefDefinition UserPref(std::string key, std::string salt,
                                                std::string defaultValue = "",
                                                NamespaceSetting namespaceSetting = nullptr) {
    return {std::move(key), std::move(salt), PrefScope::Account, std::move(defaultValue), namespaceSetting};
  }
  static EncryptedStringPrefDefinition SystemPref(std::string key, std::string salt,
                                                  std::string defaultValue = "",
                                                  NamespaceSetting namespaceSetting = nullptr) {
    return {std::move(key), std::move(salt), PrefScope::System, std::move(defaultValue), namespaceSetting};
  }

 private:
  EncryptedStringPrefDefinition(std::string key, std::string salt, PrefScope scope, std::string defaultValue,
                                NamespaceSetting namespaceSetting);

  std::unique_ptr<IRevertableSetting<std::string>> createSetting() const override;

  std::string salt;
};

}  // namespace hfi::core::settings::playerPrefs::definitions

namespace hfi::core::video::settings {

/// The one display mode preference. Unless told otherwise it defaults to full screen at the native size.
class ScreenPrefsDefinition
    : public core::settings::playerPrefs::definitions::PrefDefinition<ScreenSettings> {
 public:
  static constexpr char KEY[] = "video.screen";

  using NamespaceSetting = core::settings::playerPrefs::NamespaceSetting;

  explicit ScreenPrefsDefinition(NamespaceSetting namespaceSetting = nullptr)
      : ScreenPrefsDefinition(ScreenSettings{.Resolution = ScreenResolution::Native()}, namespaceSetting) {}
  explicit ScreenPrefsDefinition(ScreenSettings defaultValue, NamespaceSetting namespaceSetting = nullptr)
      : PrefDefinition(KEY, defaultValue, namespaceSetting) {}
  ScreenPrefsDefinition(ScreenResolution resolution, bool isWindowed,
                        NamespaceSetting namespaceSetting = nullptr)
      : ScreenPrefsDefinition(ScreenSettings{resolution, isWindowed}, namespaceSetting) {}
};

}  // namespace hfi::core::video::settings
