#include "storage/localization/localization_release_db.h"

#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::sqlite::localization {

using namespace runtime;

bool DefaultLocalizationErrorHandler::HandleLocalizationError(std::string_view key, std::string& value,
                                                              SQLite3::Result error) {
  if (!IsSuccess(error)) {
    Log::Error(Format("Error localizing {0}, error {1} ({2})", key, static_cast<int>(error),
                      db.GetLastErrorMessage()));
  }
  if (error == SQLite3::Result::Corrupt) {
    HandleCorrupt();
  }
  value = key;
  return true;
}

void LocalizationReleaseDB::SetErrorHandler(std::shared_ptr<IErrorHandler> handler) {
  if (!handler) throw InvalidOperationException("Cannot set ErrorHandler to null");
  auto fitting = std::dynamic_pointer_cast<ILocalizationErrorHandler>(handler);
  if (!fitting) throw InvalidCastException("The handler is not an ILocalizationErrorHandler.");
  errorHandler = std::move(fitting);
}

}  // namespace hfi::core::sqlite::localization
