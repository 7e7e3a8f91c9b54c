#include "storage/settings/log_auto_open_with_config.h"

#include "storage/settings/prefs.h"

namespace amber::src::cheats {

bool LogAutoOpenWithConfig::shouldOpen() const { return hasStarted && !Prefs().DisableBugManager.Get(); }

}  // namespace amber::src::cheats
