/*
 * Lets the panel open only after Start has taken the setting, and while that setting reads false.
 */
#include "storage/settings/log_auto_open_with_config.h"

#include "storage/settings/prefs.h"

namespace amber::src::cheats {

void LogAutoOpenWithConfig::Start() { disabled = &Prefs().DisableBugManager.Setting(); }

bool LogAutoOpenWithConfig::shouldOpen() const { return disabled && !disabled->Get(); }

}  // namespace amber::src::cheats
