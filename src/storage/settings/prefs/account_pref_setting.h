#pragma once

#include <memory>
#include <string>

#include "runtime/core/log.h"
#include "storage/settings/prefs/pref_setting.h"

namespace hfi::core::settings::playerPrefs {

/// Forms per-account keys. Its version moves when the account changes.
class IAccountPrefFormatter : public virtual Tessel::utils::IVersionedModel {
 public:
  /// Whether there is an account.
  virtual bool Initialized() const = 0;
  virtual std::string AccountPrefKey(const std::string& baseKey) const = 0;
};

/// "key.accountID", for the account of whichever `AccountProvider` is there at the time.
class AccountPrefFormatter : public IAccountPrefFormatter {
 public:
  bool Initialized() const override;
  std::string AccountPrefKey(const std::string& baseKey) const override;
  std::uint64_t Version() const override;
};

namespace SimpleSettings {
/// The formatter that per-account definitions give their settings, one `AccountPrefFormatter` for all.
std::shared_ptr<const IAccountPrefFormatter> AccountPrefFormatter();
}  // namespace SimpleSettings

/// A preference of the signed-in account. A change of account drops an unsaved value. With no account,
/// reading throws, and writing logs an error and fails.
template <class T>
class AccountPrefSetting : public PrefSetting<T> {
 public:
  AccountPrefSetting(std::string key, T defaultValue, std::shared_ptr<const IAccountPrefFormatter> formatter)
      : PrefSetting<T>(std::move(key), std::move(defaultValue)), formatter(std::move(formatter)) {}

  T Get() const override {
    if (!updateAccountID()) throw runtime::InvalidOperationException(kNoAccount);
    return PrefSetting<T>::Get();
  }
  std::uint64_t Version() const override {
    updateAccountID();
    return PrefSetting<T>::Version();
  }

  void SetWithoutSave(const T& value) override {
    if (mayWrite()) PrefSetting<T>::SetWithoutSave(value);
  }
  void DeleteWithoutSave() override {
    if (mayWrite()) PrefSetting<T>::DeleteWithoutSave();
  }
  void Revert() override {
    if (updateAccountID()) PrefSetting<T>::Revert();
  }
  SaveSettingRequest Save() override { return this->outcome(updateAccountID() && this->write()); }

 private:
  static constexpr char kNoAccount[] = "Account Preference cannot be accessed until Account exists.";

  std::string storageKey() const override { return formatter->AccountPrefKey(PrefSetting<T>::storageKey()); }

  /// Returns whether there is an account.
  bool updateAccountID() const {
    const std::uint64_t version = formatter->Initialized() ? formatter->Version() : 0;
    if (std::exchange(cachedVersion, version) != version) this->clearCache();
    return formatter->Initialized();
  }

  bool mayWrite() const {
    if (updateAccountID()) return true;
    runtime::Log::Error(std::string(kNoAccount) + " Not changed: " + storageKey());
    return false;
  }

  std::shared_ptr<const IAccountPrefFormatter> formatter;
  mutable std::uint64_t cachedVersion = 0;
};

/// The settings that preference definitions make: one that every account on the device shares, or one of
/// the signed-in account's, which has no namespace.
namespace SimpleSettings {

template <class T>
std::unique_ptr<PrefSetting<T>> CreateSystem(std::string key, T defaultValue,
                                             NamespaceSetting namespaceSetting) {
  return std::make_unique<PrefSetting<T>>(std::move(key), std::move(defaultValue), namespaceSetting);
}

template <class T>
std::unique_ptr<PrefSetting<T>> CreateAccount(std::string key, T defaultValue) {
  return std::make_unique<AccountPrefSetting<T>>(std::move(key), std::move(defaultValue),
                                                 AccountPrefFormatter());
}

inline constexpr auto CreateSystemBool = &CreateSystem<bool>;
inline constexpr auto CreateSystemInt = &CreateSystem<int>;
inline constexpr auto CreateSystemFloat = &CreateSystem<float>;
inline constexpr auto CreateSystemString = &CreateSystem<std::string>;
inline constexpr auto CreateAccountBool = &CreateAccount<bool>;
inline constexpr auto CreateAccountInt = &CreateAccount<int>;
inline constexpr auto CreateAccountFloat = &CreateAccount<float>;
inline constexpr auto CreateAccountString = &CreateAccount<std::string>;

}  // namespace SimpleSettings

}  // namespace hfi::core::settings::playerPrefs
