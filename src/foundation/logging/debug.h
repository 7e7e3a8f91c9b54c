#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/logging/logger.h"
#include "runtime/core/format.h"

/// The logging facade of the shared framework code. Loggers are installed at start-up, before other threads
/// run; until then messages go to the console through an `OverrideLogger`.
namespace Logging::Debug {

ILogger& Logger();
IContextLogger& ContextLogger();

/// The context logger is replaced only when `logger` is one too.
void InitializeLoggerWithOverride(std::shared_ptr<ILogger> logger);
/// Installs a `ConfiguredLogger`. A bad file is reported on standard output, and leaves the facade silent.
void InitializeLogger(const std::filesystem::path& configFile, int portNumber, const std::string& environment,
                      int pid);
void EnableLoggingForAI(bool enable);

void Log(const std::string& message);
void Log(const std::string& message, const runtime::Object* context);
void LogWarning(const std::string& message);
void LogWarning(const std::string& message, const runtime::Object* context);
void LogError(const std::string& message);
void LogError(const std::string& message, const runtime::Object* context);
/// Reaches the console as an error line; only the form with a context gives an exception line.
void LogException(const std::exception_ptr& error);
void LogException(const std::exception_ptr& error, const runtime::Object* context);
void LogDebug(const std::string& message);
/// Dropped unless `EnableLoggingForAI` has switched it on.
void LogAI(const std::string& message);

template <class... Arguments>
void LogFormat(std::string_view pattern, const Arguments&... arguments) {
  Log(runtime::Format(pattern, arguments...));
}

template <class... Arguments>
void LogWarningFormat(std::string_view pattern, const Arguments&... arguments) {
  LogWarning(runtime::Format(pattern, arguments...));
}

template <class... Arguments>
void LogErrorFormat(std::string_view pattern, const Arguments&... arguments) {
  LogError(runtime::Format(pattern, arguments...));
}

template <class... Arguments>
void LogDebugFormat(std::string_view pattern, const Arguments&... arguments) {
  LogDebug(runtime::Format(pattern, arguments...));
}

}  // namespace Logging::Debug
