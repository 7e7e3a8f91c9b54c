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
      : RevertableDefinition<T>(std::move(defaultValue)),
        namespaceSetting(namespaceSetting),
        key(std::move(key)) {
    PrefsManager::AddConfig(Key(), *this);
  }
  PrefDefinition(std::string key, T defaultValue, PrefScope scope)
      : PrefDefinition(std::move(key), std::move(defaultValue)) {
    this->scope = scope;
  }
  ~PrefDefinition() override { PrefsManager::RemoveConfig(key); }

  const std::string& Key() const { return key; }
  bool IsAccountSetting() const { return scope == PrefScope::Account; }

 protected:
  std::unique_ptr<IRevertableSetting<T>> createSetting() const override {
    if (IsAccountSetting()) {
      return std::make_unique<AccountPrefSetting<T>>(key, this->Default,
                                                     SimpleSettings::AccountPrefFormatter());
    }
    return std::make_unique<PrefSetting<T>>(key, this->Default, namespaceSetting);
  }

  const NamespaceSetting namespaceSetting;

 private:
  std::string key;
  PrefScope scope = PrefScope::System;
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
class EncryptedStringPrefDefinition : public PrefDefinition<std::string> {
 public:
  EncryptedStringPrefDefinition(std::string key, std::string salt, std::string defaultValue = "",
                                NamespaceSetting namespaceSetting = nullptr);

 private:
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

  explicit ScreenPrefsDefinition(ScreenSettings defaultValue = {.Resolution = ScreenResolution::Native()},
                                 core::settings::playerPrefs::NamespaceSetting namespaceSetting = nullptr)
      : PrefDefinition(KEY, defaultValue, namespaceSetting) {}
};

}  // namespace hfi::core::video::settings
