/*
 * Decides what follows a failed statement: damage deletes the database file and makes the app
 * quit, while other failures are logged and reported to the caller. It also translates results
 * into the app's own codes.
 */
#include "storage/sqlite/error_handler.h"

#include "engine/app/exit_application_control.h"
#include "foundation/error_codes.h"
#include "runtime/core/format.h"
#include "storage/sqlite/core_db.h"

namespace hfi::core::sqlite {

using runtime::Format;
using SQLite3::Result;

bool DefaultErrorHandler::HandleError(Result result, std::string_view prefix) {
  if (IsSuccess(result)) return true;
  if (result == Result::Corrupt) {
    HandleCorrupt();
    return true;
  }
  // The message is read from the connection and describes its latest call, so no other statement
  // may run before this.
  Log::Error(Format("{0} - Unhandled SQLite3 error {1} ({2})", prefix, static_cast<int>(result),
                    db.GetLastErrorMessage()));
  return false;
}

void DefaultErrorHandler::HandleCorrupt() {
  Log::Error(Format("DB {0} corrupt, forcing restart", TypeOf(db).ShortName()));
  // Deleted before the quit, so that the next start does not open the damaged file again.
  db.CloseAndDelete();
  client::ExitApplicationControl::GlobalForceQuit();
}

ErrorInfo ToErrorInfo(Result result) {
  using namespace localization::ResultErrorCodes;
  switch (result) {
    case Result::OK:
    case Result::Done:
      return ErrorInfo::NONE;
    case Result::Internal:
      return RESULT_INTERNAL;
    case Result::Locked:
      return RESULT_LOCKED;
    case Result::NoMem:
      return RESULT_NOMEM;
    case Result::ReadOnly:
      return RESULT_READONLY;
    case Result::Interrupt:
      return RESULT_INTERRUPT;
    case Result::IOError:
      return RESULT_IOERROR;
    case Result::Corrupt:
      return RESULT_CORRUPT;
    case Result::TooBig:
      return RESULT_TOOBIG;
    // Also takes results without a code of their own, such as Busy and Constraint.
    default:
      return RESULT_ERROR;
  }
}

}  // namespace hfi::core::sqlite
