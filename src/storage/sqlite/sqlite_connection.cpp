/*
 * Opens a SQLite database, creates commands on its handle and closes it once, with a null handle
 * marking the closed state.
 */
#include "storage/sqlite/sqlite_connection.h"

#include <utility>

#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::sqlite {

using SQLite3::Result;

constexpr std::chrono::milliseconds kDefaultBusyTimeout{100};

SQLiteConnection::SQLiteConnection(const std::string& databasePath) {
  // Throwing here skips the destructor, but `Open` leaves the handle null on failure, so there is
  // nothing to close.
  if (const Result result = SQLite3::Open(databasePath, handle); result != Result::OK) {
    throw SQLiteException(result, "Unable to open database connection");
  }
  SetBusyTimeout(kDefaultBusyTimeout);
}

void SQLiteConnection::SetBusyTimeout(std::chrono::milliseconds timeout) {
  if (!handle) return;
  SQLite3::BusyTimeout(handle, static_cast<int>(timeout.count()));
}

SimpleSQLiteCommand SQLiteConnection::CreateCommand(const std::string& commandText) const {
  return {*this, commandText};
}

void SQLiteConnection::Dispose() {
  if (!handle) return;
  // The handle is cleared before the result is known, so a later `Dispose` or the destructor does
  // not close twice.
  if (const Result result = SQLite3::Close(std::exchange(handle, nullptr)); !IsSuccess(result)) {
    runtime::Log::Error(runtime::Format("SQLiteConnection - Close failed with result {0}", result));
  }
}

}  // namespace hfi::core::sqlite
