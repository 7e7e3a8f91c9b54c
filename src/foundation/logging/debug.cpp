/*
 * Keeps the process-wide loggers and routes the free logging functions to them. Messages without a
 * context go to one logger and those with a context to the other, and the two are installed
 * together or apart. Both are plain shared pointers without a lock, so installing must be over
 * before other threads log.
 */
#include "foundation/logging/debug.h"

#include <atomic>
#include <iostream>

#include "foundation/logging/configured_logger.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/statics.h"

namespace Logging::Debug {
namespace {

// Both loggers start out usable, so logging works before any initialization. Only the AI switch is
// atomic and may be flipped while other threads log.
struct Facade {
  std::shared_ptr<ILogger> logger = std::make_shared<OverrideLogger>();
  std::shared_ptr<IContextLogger> contextLogger = std::make_shared<OverrideLogger>();
  std::atomic<bool> enableAILogging = false;
};

Facade& facade() { return runtime::Static<Facade>(); }

}  // namespace

ILogger& Logger() { return *facade().logger; }

IContextLogger& ContextLogger() { return *facade().contextLogger; }

void InitializeLoggerWithOverride(std::shared_ptr<ILogger> logger) {
  // Null restores the console for both kinds of message, since an `OverrideLogger` is also a
  // context logger and passes the cast below.
  if (!logger) {
    logger = std::make_shared<OverrideLogger>();
  }
  // The cast must come before `logger` is moved away. When it fails, messages with a context keep
  // going to the earlier context logger.
  if (auto contextLogger = std::dynamic_pointer_cast<IContextLogger>(logger)) {
    facade().contextLogger = std::move(contextLogger);
  }
  facade().logger = std::move(logger);
}

void InitializeLogger(const std::filesystem::path& configFile, int portNumber, const std::string& environment,
                      int pid) {
  const auto logger = std::make_shared<ConfiguredLogger>("Tessel");
  // Installed before it is configured: if that fails, this logger stays in place without any
  // destination. The context logger wraps the same object, so one `Configure` call serves both.
  facade().logger = logger;
  facade().contextLogger = std::make_shared<IContextLoggerImpl>(logger);
  try {
    logger->Configure(configFile, {{"PortNumber", std::to_string(portNumber)},
                                   {"environment", environment},
                                   {"pid", std::to_string(pid)}});
  } catch (const std::exception&) {
    // Goes straight to standard output because the logger just installed has nowhere to write yet.
    std::cout << "Caught error: " << runtime::Describe(std::current_exception()) << std::endl;
  }
}

void EnableLoggingForAI(bool enable) { facade().enableAILogging = enable; }

void Log(const std::string& message) { Logger().Write(Level::Info, message); }

void Log(const std::string& message, const runtime::Object* context) {
  ContextLogger().Info(message, context);
}

void LogWarning(const std::string& message) { Logger().Write(Level::Warn, message); }

void LogWarning(const std::string& message, const runtime::Object* context) {
  ContextLogger().Warn(message, context);
}

void LogError(const std::string& message) { Logger().Write(Level::Error, message); }

void LogError(const std::string& message, const runtime::Object* context) {
  ContextLogger().Error(message, context);
}

// The exception is flattened to text here, since `ILogger` takes only strings; the overload with a
// context passes the exception itself on.
void LogException(const std::exception_ptr& error) { Logger().Write(Level::Fatal, runtime::Describe(error)); }

void LogException(const std::exception_ptr& error, const runtime::Object* context) {
  ContextLogger().Fatal(error, context);
}

void LogDebug(const std::string& message) { Logger().Write(Level::Debug, message); }

void LogAI(const std::string& message) {
  // Tested first, so that a dropped message costs no string building.
  if (!facade().enableAILogging) return;
  LogDebug("AI:" + message);
}

}  // namespace Logging::Debug
