/*
 * Adapts the two logger interfaces to their targets. One adapter drops the context and passes text
 * to an `ILogger`; the other writes to the runtime console and keeps the context, so that the
 * console entry can refer to the object.
 */
#include "foundation/logging/logger.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/log.h"

namespace Logging {

using runtime::Object;
namespace Log = runtime::Log;

// Text "load failed" and an exception described as "no file" give "load failed : no file". It goes
// through the virtual `Write`, so each logger gets it in this form.
void ILogger::WriteWithException(Level level, const std::string& message, const std::exception_ptr& error) {
  Write(level, message + " : " + runtime::Describe(error));
}

void IContextLoggerImpl::Info(const std::string& message, const Object*) {
  logger->Write(Level::Info, message);
}

void IContextLoggerImpl::Warn(const std::string& message, const Object*) {
  logger->Write(Level::Warn, message);
}

void IContextLoggerImpl::Error(const std::string& message, const Object*) {
  logger->Write(Level::Error, message);
}

// `ILogger` has no call for exceptions, so the description becomes the whole message.
void IContextLoggerImpl::Fatal(const std::exception_ptr& error, const Object*) {
  logger->Write(Level::Fatal, runtime::Describe(error));
}

void OverrideLogger::Write(Level level, const std::string& message) {
  // There is no default case: a level added to the enum needs its own case, or its messages vanish
  // here.
  switch (level) {
    case Level::Debug:
    case Level::Info:
      return Log::Info(message);
    case Level::Warn:
      return Log::Warning(message);
    case Level::Error:
    case Level::Fatal:
      return Log::Error(message);
  }
}

void OverrideLogger::Info(const std::string& message, const Object* context) { Log::Info(message, context); }

void OverrideLogger::Warn(const std::string& message, const Object* context) {
  Log::Warning(message, context);
}

void OverrideLogger::Error(const std::string& message, const Object* context) {
  Log::Error(message, context);
}

// Hands over the exception itself rather than a description, unlike `Write` with `Fatal`, which
// yields an ordinary error line.
void OverrideLogger::Fatal(const std::exception_ptr& error, const Object* context) {
  Log::Exception(error, context);
}

}  // namespace Logging
