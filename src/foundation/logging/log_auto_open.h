#pragma once

#include <string>

#include "foundation/logging/log_dispatcher.h"

namespace hfi::core::util {

/// On the object of a `LogAutoOpen`, decides whether its panel may open.
class IDebugLogOpenControl {
 public:
  virtual ~IDebugLogOpenControl() = default;
  virtual bool ShouldOpen() const = 0;
};

/// Opens the log panel, through the animator on its object, when an error, assertion or exception is logged.
/// Closing it again is up to the panel.
class LogAutoOpen : public Component {
 public:
  std::string openParam = "Open";
  /// Unless set, the one on this object or its nearest ancestor.
  Ref<LogDispatcher> dispatcher;

  void HandleLog(const std::string& logString, const std::string& stackTrace, runtime::LogType type);

 protected:
  virtual bool shouldOpen() const;

  void OnAttached() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<IDebugLogOpenControl> openControl;
};

}  // namespace hfi::core::util
