/*
 * Binds arguments to a prepared SQLite statement, steps it and copies its rows into the caller's
 * value or container. The constructor prepares the statement; binding, stepping and reading reach
 * it through `prepared()`, which throws once the command is disposed. The `ExecuteQuery` overloads
 * give `forEachRow` a callback that reads the current row, and `forEachRow` steps to the end and
 * resets. The reset matters because SQLite refuses to bind to a statement that is still partway
 * through a run.
 */
#include "storage/sqlite/sqlite_command.h"

#include <chrono>
#include <thread>

#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"
#include "storage/sqlite/sqlite_connection.h"

namespace hfi::core::sqlite {

using namespace runtime;
using SQLite3::Result;

namespace {

// Keeps the retry loop in `SingleStep` from spinning when a step answers Busy at once.
constexpr std::chrono::milliseconds kBusyRetryDelay{1};

template <class Key>
void AddNew(OrderedMap<Key, std::string>& map, const Key& key, std::string value) {
  // A duplicate throws out of the row callback, so the rows added before it stay in the map.
  if (!map.try_emplace(key, std::move(value)).second) {
    throw ArgumentException(Format("An item with the same key has already been added: {0}", key));
  }
}

}  // namespace

SQLiteCommand::SQLiteCommand(const SQLiteConnection& connection, const std::string& commandText,
                             const char* className)
    : connHandle(connection.Handle()), className(className) {
  if (!connHandle) {
    throw SQLiteException(Result::Error, "Cannot create a command before opening the database!");
  }
  stmt.reset(SQLite3::Prepare2(connHandle, commandText));
}

void SQLiteCommand::BindParameter(int index, std::optional<std::string_view> value) {
  // Absent and empty differ here: the first binds NULL, the second a text of length 0. The error
  // message shows both as empty.
  const Result result =
      value ? SQLite3::BindText(prepared(), index, *value) : SQLite3::BindNull(prepared(), index);
  checkBound(result, index, value.value_or(""), ". ");
}

void SQLiteCommand::BindParameter(int index, int value) {
  checkBound(SQLite3::BindInt(prepared(), index, value), index, std::to_string(value), " ");
}

void SQLiteCommand::BindParameter(int index, std::int64_t value) {
  checkBound(SQLite3::BindInt64(prepared(), index, value), index, std::to_string(value), " ");
}

bool SQLiteCommand::SingleStep(Result& stepResult) {
  // Cleared before the step, so that a step that fails is also followed by a real reset.
  reset = false;
  while ((stepResult = SQLite3::Step(prepared())) == Result::Busy) {
    std::this_thread::sleep_for(kBusyRetryDelay);
  }
  // Done is a success without a row. It ends the caller's loop just as a failure does, and
  // `stepResult` tells them apart.
  return IsSuccess(stepResult) && stepResult != Result::Done;
}

Result SQLiteCommand::Reset(Result status) {
  sqlite3_stmt* handle = prepared();
  // Bound values survive a reset; only the position goes back, so the next `AddArgument`
  // overwrites parameter 1.
  paramIdx = 1;
  if (std::exchange(reset, true)) return status;

  // After a failed step SQLite returns that step's error here again, so a failed run is logged at
  // this point.
  const Result result = SQLite3::Reset(handle);
  if (result == Result::OK) return status;
  Log::Error(Format("Cannot reset {0}, returned status {1} ({2})", className, result,
                    SQLite3::GetErrmsg(connHandle)));
  return result;
}

Result SQLiteCommand::forEachRow(const std::function<void()>& readRow) {
  // Checks `stmt` because `Reset` throws on a disposed command, and a second exception during
  // unwinding would end the program.
  ScopeExit resetOnThrow([this] {
    if (stmt) {
      Reset();
    }
  });
  Result result = Result::OK;
  while (SingleStep(result)) {
    readRow();
  }
  resetOnThrow.Dismiss();
  return Reset(result);
}

std::optional<std::string> SQLiteCommand::columnText(int index) const {
  return SQLite3::ColumnString(prepared(), index);
}

int SQLiteCommand::columnInt(int index) const { return SQLite3::ColumnInt(prepared(), index); }

std::int64_t SQLiteCommand::columnInt64(int index) const { return SQLite3::ColumnInt64(prepared(), index); }

sqlite3_stmt* SQLiteCommand::prepared() const {
  if (!stmt) throw InvalidOperationException(Format("Cannot access a disposed object: {0}", className));
  return stmt.get();
}

void SQLiteCommand::checkBound(Result result, int index, std::string_view value, std::string_view separator) {
  if (result == Result::OK) return;
  // Sends the position back to 1: if the third argument is refused, the next run starts again with
  // the first.
  Reset();
  throw SQLiteException(result, Format("Unable to bind parameter {0} at {1}{2}SQLite Error {3}", value, index,
                                       separator, result));
}

SimpleSQLiteCommand::SimpleSQLiteCommand(const SQLiteConnection& connection, const std::string& commandText)
    : SQLiteCommand(connection, commandText, "SimpleSQLiteCommand") {}

Result SimpleSQLiteCommand::ExecuteNonQuery() {
  return forEachRow([] {});
}

// A NULL in the column and a missing row both leave `value` empty with the result Done.
Result SimpleSQLiteCommand::ExecuteQuery(std::optional<std::string>& value) {
  value.reset();
  return forEachRow([&] { value = columnText(0); });
}

Result SimpleSQLiteCommand::ExecuteQuery(int& value) {
  value = 0;
  return forEachRow([&] { value = columnInt(0); });
}

Result SimpleSQLiteCommand::ExecuteQuery(std::int64_t& value) {
  value = 0;
  return forEachRow([&] { value = columnInt64(0); });
}

Result SimpleSQLiteCommand::ExecuteQuery(std::vector<std::string>& list) {
  return forEachRow([&] { list.push_back(columnText(0).value_or("")); });
}

Result SimpleSQLiteCommand::ExecuteQuery(std::vector<int>& list) {
  return forEachRow([&] { list.push_back(columnInt(0)); });
}

Result SimpleSQLiteCommand::ExecuteQuery(OrderedMap<std::string, std::string>& map) {
  return forEachRow([&] { AddNew(map, columnText(0).value_or(""), columnText(1).value_or("")); });
}

Result SimpleSQLiteCommand::ExecuteQuery(OrderedMap<int, std::string>& map) {
  return forEachRow([&] { AddNew(map, columnInt(0), columnText(1).value_or("")); });
}

Result SimpleSQLiteCommand::ExecuteQuery(std::unordered_map<std::string, int>& map) {
  return forEachRow([&] { map.insert_or_assign(columnText(0).value_or(""), columnInt(1)); });
}

}  // namespace hfi::core::sqlite
