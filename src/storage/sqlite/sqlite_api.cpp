/*
 * Wraps the SQLite C functions with the Result enum and C++ strings. A statement goes through
 * Prepare2, the Bind functions, Step and, for a row, the Column functions; then Reset readies it
 * for another run or Finalize frees it. Failures come back as a Result, except that the Prepare2
 * that takes a string throws. Connections and statements are plain pointers, which the caller must
 * close and finalize.
 */
#include "storage/sqlite/sqlite_api.h"

#include <boost/describe/enum.hpp>
#include <sqlite3.h>

#include <mutex>
#include <utility>

#include "foundation/util/enum_util.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::sqlite::SQLite3 {

BOOST_DESCRIBE_ENUM(Result, OK, Error, Internal, Perm, Abort, Busy, Locked, NoMem, ReadOnly, Interrupt,
                    IOError, Corrupt, NotFound, TooBig, Constraint, DataMismatch, Misuse, NoLFS, Auth, Format,
                    Range, InvalidDBFile, Notice, Warning, Row, Done)

namespace {

// The library can be configured only before its first use, so this holds for the process, not the runtime.
void ConfigureLibrary() {
  static std::once_flag configured;
  std::call_once(configured, [] {
    // This mode turns the library's mutexes off, so two threads must never be inside it at once.
    if (const Result result = Config(ConfigOption::SingleThread); !IsSuccess(result)) {
      runtime::Log::Error(runtime::Format("Failed to set SQLite3 to SingleThread. Error = {0}", result));
    }
  });
}

}  // namespace

std::string ToString(Result result) { return Utils::EnumUtil::NameOrNumber(result); }

// Passes no further argument, so it suits only options that take none, as SingleThread does.
Result Config(ConfigOption option) { return Result{sqlite3_config(static_cast<int>(option))}; }

Result Open(const std::string& filename, sqlite3*& db) {
  ConfigureLibrary();
  const Result result{sqlite3_open(filename.c_str(), &db)};
  if (result != Result::OK) {
    // The library hands out a handle even when it fails.
    LegacyClose(std::exchange(db, nullptr));
  }
  return result;
}

// With statements still unfinalized, the connection lingers until the last of them is finalized.
Result Close(sqlite3* db) { return Result{sqlite3_close_v2(db)}; }

// With statements still unfinalized, this one fails with Busy and leaves the connection open.
Result LegacyClose(sqlite3* db) { return Result{sqlite3_close(db)}; }

Result BusyTimeout(sqlite3* db, int milliseconds) { return Result{sqlite3_busy_timeout(db, milliseconds)}; }

const char* Errmsg(sqlite3* db) { return sqlite3_errmsg(db); }

// Copies the text, which the library may overwrite on a later call.
std::string GetErrmsg(sqlite3* db) { return Errmsg(db); }

Result Prepare2(sqlite3* db, const char* sql, int numBytes, sqlite3_stmt*& statement, const char** pzTail) {
  return Result{sqlite3_prepare_v2(db, sql, numBytes, &statement, pzTail)};
}

sqlite3_stmt* Prepare2(sqlite3* db, const std::string& query) {
  sqlite3_stmt* statement = nullptr;
  // The -1 reads up to the terminating zero. With no tail pointer, statements after the first are
  // ignored without a sign.
  const Result result = Prepare2(db, query.c_str(), -1, statement, nullptr);
  if (result != Result::OK) throw SQLiteException(result, GetErrmsg(db));
  return statement;
}

Result Step(sqlite3_stmt* statement) { return Result{sqlite3_step(statement)}; }

// Repeats the error of the last Step if that failed. The bound values stay.
Result Reset(sqlite3_stmt* statement) { return Result{sqlite3_reset(statement)}; }

Result Finalize(sqlite3_stmt* statement) { return Result{sqlite3_finalize(statement)}; }

// Parameters are numbered from 1, columns from 0.
Result BindNull(sqlite3_stmt* statement, int index) { return Result{sqlite3_bind_null(statement, index)}; }

Result BindText(sqlite3_stmt* statement, int index, std::string_view value) {
  // An empty view may have no address, which the library would take for NULL.
  const char* text = value.empty() ? "" : value.data();
  // SQLITE_TRANSIENT makes the library copy the text, so the view need not outlive the call.
  return Result{sqlite3_bind_text64(statement, index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8)};
}

Result BindInt(sqlite3_stmt* statement, int index, int value) {
  return Result{sqlite3_bind_int(statement, index, value)};
}

Result BindInt64(sqlite3_stmt* statement, int index, std::int64_t value) {
  return Result{sqlite3_bind_int64(statement, index, value)};
}

const char* ColumnText(sqlite3_stmt* statement, int index) {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
}

std::optional<std::string> ColumnString(sqlite3_stmt* statement, int index) {
  const char* text = ColumnText(statement, index);
  if (!text) return std::nullopt;
  // The length is asked after the text, since fetching that may convert the value and change its
  // size. It also keeps embedded zero bytes.
  return std::string(text, sqlite3_column_bytes(statement, index));
}

// NULL reads as 0, and a number too large loses its upper bits: 4294967297 reads as 1.
int ColumnInt(sqlite3_stmt* statement, int index) { return sqlite3_column_int(statement, index); }

std::int64_t ColumnInt64(sqlite3_stmt* statement, int index) {
  return sqlite3_column_int64(statement, index);
}

}  // namespace hfi::core::sqlite::SQLite3
