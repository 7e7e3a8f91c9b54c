#pragma once

#include <boost/describe/enum.hpp>

#include <string>

#include "storage/settings/registry.h"

enum class DisplayMode { Unknown, Phone, Tablet, Desktop };
BOOST_DESCRIBE_ENUM(DisplayMode, Unknown, Phone, Tablet, Desktop)

/// The settings of the hub and its companions. It lies this low because the catalog and the lobby read it
/// too.
struct LodgePrefsRegistry : hfi::core::settings::SettingsRegistry {
  LodgePrefsRegistry();
  ~LodgePrefsRegistry();

  Config<std::string> CatalogURL{"CatalogURL", localHttp("/prod/commerce/v1/getgamescatalog")};
  Config<std::string> ObbURL{"ObbURL", localHttp("")};
  Config<std::string> SwitchboardURL{"SwitchboardURL", localHttp("/switchboard/")};

  Pref<std::string> ConfigURL{"ConfigURL"};
  Pref<DisplayMode> DebugDisplayMode{"DebugDisplayMode", DisplayMode::Unknown};
  Pref<bool> Audio{"Audio", true};
  Pref<bool> RenderDeviceLowEnd{"RenderDeviceLowEnd", false};
  Pref<std::string> tundraPlayerThreeType{"tundraPlayerThreeType", "gameoptions.humanplayer.label"};
  Pref<std::string> tundraPlayerFourType{"tundraPlayerFourType", "gameoptions.humanplayer.label"};

  Pref<bool> ZephyrIncludeConcordChurn{"ZephyrIncludeConcordChurn", true};
  Pref<bool> ZephyrVerboseMode{"ZephyrVerboseMode", true};
  Pref<int> ZephyrDifficulty{"ZephyrDifficulty", 0};
  Pref<int> ZephyrStartsUntilLodgeUpsell{"ZephyrStartsUntilLodgeUpsell", 1};
  Pref<int> ZephyrLodgeUpsellRemaining{"ZephyrLodgeUpsellRemaining", -1};
  /// Stored values are found under the misspelt key.
  Pref<bool> LDGButtonVisible{"LDGButtonVisibile", false};
};

LodgePrefsRegistry& LodgePrefs();
