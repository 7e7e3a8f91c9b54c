#pragma once

#include <exception>
#include <memory>
#include <string>

#include "runtime/core/object.h"

namespace Logging {

enum class Level { Debug, Info, Warn, Error, Fatal };

/// Where the facade's messages go. Any thread may write.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual void Write(Level level, const std::string& message) = 0;
  /// Advice for callers with a costly message; the facade itself forwards everything.
  virtual bool IsEnabled(Level level) const = 0;

  /// Writes "message : exception".
  void WriteWithException(Level level, const std::string& message, const std::exception_ptr& error);
};

/// Takes the messages that are about an object. The context may be null.
class IContextLogger {
 public:
  virtual ~IContextLogger() = default;

  virtual void Info(const std::string& message, const runtime::Object* context) = 0;
  virtual void Warn(const std::string& message, const runtime::Object* context) = 0;
  virtual void Error(const std::string& message, const runtime::Object* context) = 0;
  virtual void Fatal(const std::exception_ptr& error, const runtime::Object* context) = 0;
};

/// Passes messages on to a logger that has no use for their context.
class IContextLoggerImpl : public IContextLogger {
 public:
  explicit IContextLoggerImpl(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}

  void Info(const std::string& message, const runtime::Object* context) override;
  void Warn(const std::string& message, const runtime::Object* context) override;
  void Error(const std::string& message, const runtime::Object* context) override;
  void Fatal(const std::exception_ptr& error, const runtime::Object* context) override;

 private:
  std::shared_ptr<ILogger> logger;
};

/// The app's logger: writes to the console, debug messages as information and fatal ones as errors.
class OverrideLogger : public ILogger, public IContextLogger {
 public:
  void Write(Level level, const std::string& message) override;
  bool IsEnabled(Level level) const override { return level != Level::Debug; }

  void Info(const std::string& message, const runtime::Object* context) override;
  void Warn(const std::string& message, const runtime::Object* context) override;
  void Error(const std::string& message, const runtime::Object* context) override;
  void Fatal(const std::exception_ptr& error, const runtime::Object* context) override;
};

}  // namespace Logging
