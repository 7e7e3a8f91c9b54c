#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "storage/sqlite/core_db.h"

namespace hfi::core::sqlite::localization {

/// The error handler of the localization databases.
class ILocalizationErrorHandler : public virtual IErrorHandler {
 public:
  /// Decides what a lookup answers when its query failed or its row is gone.
  virtual bool HandleLocalizationError(std::string_view key, std::string& value, SQLite3::Result error) = 0;
  virtual ErrorInfo GetErrorInfo(SQLite3::Result error) const = 0;
};

/// Lets a failed lookup answer its key.
class DefaultLocalizationErrorHandler : public DefaultErrorHandler, public ILocalizationErrorHandler {
 public:
  using DefaultErrorHandler::DefaultErrorHandler;

  bool HandleLocalizationError(std::string_view key, std::string& value, SQLite3::Result error) override;
  ErrorInfo GetErrorInfo(SQLite3::Result error) const override { return ToErrorInfo(error); }
};

/// A localization database without tables of its own.
class LocalizationReleaseDB : public CoreDB {
 public:
  ILocalizationErrorHandler& ErrorHandler() override { return *errorHandler; }
  /// Throws unless the handler is an `ILocalizationErrorHandler`.
  void SetErrorHandler(std::shared_ptr<IErrorHandler> handler) override;

 protected:
  void initialize() override {}

 private:
  std::shared_ptr<ILocalizationErrorHandler> errorHandler =
      std::make_shared<DefaultLocalizationErrorHandler>(*this);
};

}  // namespace hfi::core::sqlite::localization
