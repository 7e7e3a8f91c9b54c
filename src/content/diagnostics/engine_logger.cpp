/*
 * Forwards messages to the runtime's log through one shared instance, choosing the call by level.
 */
#include "content/diagnostics/engine_logger.h"

#include "runtime/core/exceptions.h"

namespace hfi::core::diagnostics {

EngineLogger& EngineLogger::Instance() {
  static EngineLogger instance;
  return instance;
}

void EngineLogger::Log(runtime::LogType level, const std::string& text) {
  switch (level) {
    case runtime::LogType::Error:
    case runtime::LogType::Warning:
    case runtime::LogType::Log:
      runtime::Log::Write(level, text);
      return;
    case runtime::LogType::Exception:
      // The text is wrapped in an exception because this log call takes an exception pointer.
      runtime::Log::Exception(std::make_exception_ptr(runtime::Exception(text)));
      return;
    case runtime::LogType::Assert:
      // Assertions are accepted but not logged.
      return;
  }
  throw runtime::ArgumentException(runtime::Format("Unknown log level {0}", static_cast<int>(level)));
}

}  // namespace hfi::core::diagnostics
