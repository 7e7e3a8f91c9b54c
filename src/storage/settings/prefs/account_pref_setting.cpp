/*
 * Builds per-account keys from the current AccountProvider, which is looked up on each call, so a
 * provider that appears or is replaced later is noticed.
 */
#include "storage/settings/prefs/account_pref_setting.h"

#include "storage/account/account_provider.h"

namespace hfi::core::settings::playerPrefs {
namespace {

using account::AccountProvider;

struct SharedFormatter {
  std::shared_ptr<const IAccountPrefFormatter> accountPrefFormatter =
      std::make_shared<AccountPrefFormatter>();
};

}  // namespace

bool AccountPrefFormatter::Initialized() const {
  const auto provider = Finder::TryFind<AccountProvider>();
  return provider && provider->Initialized();
}

std::string AccountPrefFormatter::AccountPrefKey(const std::string& baseKey) const {
  // For account 42, "volume" becomes "volume.42". With no account the base key comes back
  // unchanged, which AccountPrefSetting uses only in its error message, as it checks for an
  // account before reading or writing.
  return Initialized() ? baseKey + "." + AccountProvider::Find().Account()->AccountID().ToString() : baseKey;
}

std::uint64_t AccountPrefFormatter::Version() const {
  const auto provider = Finder::TryFind<AccountProvider>();
  // Zero stands for no provider, the same number that AccountPrefSetting uses while there is no
  // account.
  return provider ? provider->Version() : 0;
}

std::shared_ptr<const IAccountPrefFormatter> SimpleSettings::AccountPrefFormatter() {
  return Static<SharedFormatter>().accountPrefFormatter;
}

}  // namespace hfi::core::settings::playerPrefs
