#pragma once

#include "foundation/logging/log_auto_open.h"
#include "storage/settings/config/config_definition.h"

namespace amber::src::cheats {

/// Opens the log panel on an error only when the configuration sets "DisableBugManager" to false.
class LogAutoOpenWithConfig : public hfi::core::util::LogAutoOpen {
 protected:
  bool shouldOpen() const override;

 private:
  void Start() override;

  /// Taken on starting: before that, the configuration may not have been read.
  const hfi::core::settings::config::ConfigSetting<bool>* disabled = nullptr;
};

}  // namespace amber::src::cheats
