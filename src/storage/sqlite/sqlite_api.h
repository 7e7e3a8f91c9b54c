#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/exceptions.h"

struct sqlite3;
struct sqlite3_stmt;

/// The only code that calls the SQLite library. The library runs single-threaded: main thread only.
namespace hfi::core::sqlite::SQLite3 {

/// The library's own numbers. Those between NotFound and TooBig occur but have no name here.
enum class Result {
  OK = 0,
  Error = 1,
  Internal = 2,
  Perm = 3,
  Abort = 4,
  Busy = 5,
  Locked = 6,
  NoMem = 7,
  ReadOnly = 8,
  Interrupt = 9,
  IOError = 10,
  Corrupt = 11,
  NotFound = 12,
  TooBig = 18,
  Constraint = 19,
  DataMismatch = 20,
  Misuse = 21,
  NoLFS = 22,
  Auth = 23,
  Format = 24,
  Range = 25,
  InvalidDBFile = 26,
  Notice = 27,
  Warning = 28,
  Row = 100,
  Done = 101,
};

enum class ConfigOption { SingleThread = 1, MultiThread = 2 };

/// The result's name, or its number when it has none.
std::string ToString(Result result);

constexpr bool IsSuccess(Result result) {
  return result == Result::OK || result == Result::Row || result == Result::Done;
}

Result Config(ConfigOption option);

/// Leaves `db` null when it fails.
Result Open(const std::string& filename, sqlite3*& db);
/// Statements that are still prepared keep the file open until they are finalized.
Result Close(sqlite3* db);
/// Answers Busy while statements are still prepared.
Result LegacyClose(sqlite3* db);
Result BusyTimeout(sqlite3* db, int milliseconds);
/// The library's own text, valid until the next call on `db`.
const char* Errmsg(sqlite3* db);
std::string GetErrmsg(sqlite3* db);

/// Prepares the first statement of `sql`, of `numBytes` bytes or up to its terminator when negative, and
/// points `pzTail`, when given, at what follows that statement.
Result Prepare2(sqlite3* db, const char* sql, int numBytes, sqlite3_stmt*& statement, const char** pzTail);
/// Throws SQLiteException when the text does not prepare.
sqlite3_stmt* Prepare2(sqlite3* db, const std::string& query);
Result Step(sqlite3_stmt* statement);
Result Reset(sqlite3_stmt* statement);
Result Finalize(sqlite3_stmt* statement);

/// Parameters count from 1. Text is copied.
Result BindNull(sqlite3_stmt* statement, int index);
Result BindText(sqlite3_stmt* statement, int index, std::string_view value);
Result BindInt(sqlite3_stmt* statement, int index, int value);
Result BindInt64(sqlite3_stmt* statement, int index, std::int64_t value);

/// Columns count from 0. NULL reads as null, nothing or 0. The library's text is valid until the next step.
const char* ColumnText(sqlite3_stmt* statement, int index);
std::optional<std::string> ColumnString(sqlite3_stmt* statement, int index);
int ColumnInt(sqlite3_stmt* statement, int index);
std::int64_t ColumnInt64(sqlite3_stmt* statement, int index);

}  // namespace hfi::core::sqlite::SQLite3

namespace hfi::core::sqlite {

/// A database that does not open, a statement that does not prepare or a value that does not bind.
struct SQLiteException : runtime::Exception {
  SQLiteException(SQLite3::Result result, const std::string& message) : Exception(message), Result(result) {}

  SQLite3::Result Result;
};

}  // namespace hfi::core::sqlite
