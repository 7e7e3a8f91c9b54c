#pragma once

#include <string_view>

#include "foundation/error_info.h"
#include "storage/sqlite/sqlite_api.h"

namespace hfi::core::sqlite {

class CoreDB;

/// Sees the result of every statement that a database runs for its callers.
class IErrorHandler {
 public:
  virtual ~IErrorHandler() = default;
  /// Whether the caller may go on: false for a failure that was logged. Damage is handled here, and answers
  /// true, but leaves the database closed, its cached commands gone.
  virtual bool HandleError(SQLite3::Result result, std::string_view prefix) = 0;
  virtual void HandleCorrupt() = 0;
};

/// Logs failures. A damaged database is deleted and the app made to quit, so that the next start rebuilds it.
class DefaultErrorHandler : public virtual IErrorHandler {
 public:
  explicit DefaultErrorHandler(CoreDB& db) : db(db) {}

  bool HandleError(SQLite3::Result result, std::string_view prefix) override;
  void HandleCorrupt() override;

 protected:
  CoreDB& db;
};

/// The app's code for a result; only OK and Done are successes.
ErrorInfo ToErrorInfo(SQLite3::Result result);

}  // namespace hfi::core::sqlite
