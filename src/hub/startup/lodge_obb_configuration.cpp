/*
 * Answers what the expansion-file code asks from the hub's preferences and its version constant.
 * The installed version is kept as a string under one key, and the file counts as downloaded only
 * while that string equals the running client's version. A change of client version is therefore
 * enough to make the file count as missing.
 */
#include "hub/startup/lodge_obb_configuration.h"

#include "hub/startup/lodge_client_version.h"
#include "runtime/device/preferences.h"
#include "shell/scenes/scene_names.h"
#include "storage/settings/lodge_prefs.h"

namespace Preferences = runtime::Preferences;

namespace {

constexpr std::string_view kVersionKey = "ObbVersion";
/// Left behind by earlier versions.
constexpr std::string_view kFormerVersionKey = "ObbVersion_Internal";

}  // namespace

std::string LodgeObbConfiguration::ObbAssetUrl() const { return LodgePrefs().ObbURL.Get() + "/"; }

std::string LodgeObbConfiguration::ClientVersion() const { return LodgeClientVersion::Version; }

std::string LodgeObbConfiguration::AndroidStartupScene() const { return SceneNames::Main; }

bool LodgeObbConfiguration::ObbDownloaded() const {
  return Preferences::GetString(kVersionKey) == ClientVersion();
}

void LodgeObbConfiguration::SetObbDownloaded(bool downloaded) {
  if (downloaded) {
    Preferences::SetString(kVersionKey, ClientVersion());
  } else {
    Preferences::DeleteKey(kVersionKey);
  }
  // Both branches drop the former key, which ObbDownloaded never consults.
  Preferences::DeleteKey(kFormerVersionKey);
  Preferences::Save();
}
