/*
 * Hands out the preference registry and stores integers under a name joined to the last account.
 */
#include "storage/settings/prefs.h"

#include "engine/app/hfi_player_prefs.h"
#include "runtime/core/statics.h"

namespace HFIPlayerPrefs = hfi::core::Engine::HFI::HFIPlayerPrefs;

namespace {

std::string lastAccountKey(const std::string& name) {
  return name + ":" + HFIPlayerPrefs::GetString("LastAccount");
}

}  // namespace

PrefsRegistry::PrefsRegistry() = default;
PrefsRegistry::~PrefsRegistry() = default;

int PrefsRegistry::GetLastAccountInt(const std::string& name, int defaultValue) const {
  const std::string key = lastAccountKey(name);
  const std::string accountlessKey = name + ":";
  // With "wins:" holding 7 and no "wins:42", account 42 takes the 7 and "wins:" goes back to the
  // default, so the next account cannot take it too. A value that the account already has is kept.
  if (key != accountlessKey && !HFIPlayerPrefs::HasKey(key)) {
    HFIPlayerPrefs::SetInt(key, HFIPlayerPrefs::GetInt(accountlessKey, defaultValue));
    HFIPlayerPrefs::SetInt(accountlessKey, defaultValue);
  }
  return HFIPlayerPrefs::GetInt(key, defaultValue);
}

void PrefsRegistry::SetLastAccountInt(const std::string& name, int value) const {
  HFIPlayerPrefs::SetInt(lastAccountKey(name), value);
}

PrefsRegistry& Prefs() { return runtime::Static<PrefsRegistry>(); }
