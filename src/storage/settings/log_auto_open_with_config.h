#pragma once

#include "foundation/logging/log_auto_open.h"

namespace amber::src::cheats {

/// Opens the log panel on an error only when the configuration sets "DisableBugManager" to false.
class LogAutoOpenWithConfig : public hfi::core::util::LogAutoOpen {
 protected:
  bool shouldOpen() const override;

 private:
  void Start() override { hasStarted = true; }

  /// Before that, the configuration may not have been read.
  bool hasStarted = false;
};

}  // namespace amber::src::cheats
