#pragma once

#include <string>

#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::diagnostics {

/// A logger whose levels are the console's own types.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Log(runtime::LogType level, const std::string& text) = 0;

  template <class First, class... Rest>
  void Log(runtime::LogType level, std::string_view format, const First& first, const Rest&... rest) {
    Log(level, runtime::Format(format, first, rest...));
  }
};

/// Writes to the console, except for assertions, which it drops.
class EngineLogger : public ILogger {
 public:
  static EngineLogger& Instance();

  using ILogger::Log;
  /// Throws ArgumentException for a level that does not exist.
  void Log(runtime::LogType level, const std::string& text) override;
};

}  // namespace hfi::core::diagnostics
