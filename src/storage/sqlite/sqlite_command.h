#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/ordered_map.h"
#include "storage/sqlite/sqlite_api.h"

namespace hfi::core::sqlite {

class SQLiteConnection;

/// A prepared statement that can run any number of times. Arguments are added in order before each run and
/// stay bound after it. A statement that fails to run answers its result; it does not throw.
class SQLiteCommand {
 public:
  SQLiteCommand(SQLiteCommand&&) noexcept = default;
  SQLiteCommand& operator=(SQLiteCommand&&) noexcept = default;
  virtual ~SQLiteCommand() = default;

  template <class Value>
  void AddArgument(const Value& value) {
    BindParameter(paramIdx, value);
    ++paramIdx;
  }
  template <class... Values>
  void AddArguments(const Values&... values) {
    (AddArgument(values), ...);
  }
  template <class Value>
  void AddArguments(const std::vector<Value>& values) {
    for (const Value& value : values) {
      AddArgument(value);
    }
  }

  /// Parameters count from 1; an absent text binds NULL. Throws SQLiteException when the value is refused.
  void BindParameter(int index, std::optional<std::string_view> value);
  void BindParameter(int index, int value);
  void BindParameter(int index, std::int64_t value);

  /// Whether a row is ready. Waits for as long as the database is busy.
  bool SingleStep(SQLite3::Result& stepResult);

  /// Readies the command for its next run. Answers `status`, or its own failure.
  SQLite3::Result Reset(SQLite3::Result status = SQLite3::Result::OK);

  /// Releases the statement ahead of the destructor; any later use throws.
  void Dispose() { stmt.reset(); }

 protected:
  /// `className` names the command in messages. Throws SQLiteException when the text does not prepare.
  SQLiteCommand(const SQLiteConnection& connection, const std::string& commandText, const char* className);

  /// Runs the statement to its end and resets it, also when `readRow` throws.
  SQLite3::Result forEachRow(const std::function<void()>& readRow);

  std::optional<std::string> columnText(int index) const;
  int columnInt(int index) const;
  std::int64_t columnInt64(int index) const;

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { SQLite3::Finalize(statement); }
  };

  sqlite3_stmt* prepared() const;
  void checkBound(SQLite3::Result result, int index, std::string_view value, std::string_view separator);

  sqlite3* connHandle;
  std::unique_ptr<sqlite3_stmt, Finalizer> stmt;
  const char* className;
  int paramIdx = 1;
  /// No step since the last reset, so that none is needed.
  bool reset = true;
};

/// A command with readers for the common shapes of result. Each answers Done after a complete run.
class SimpleSQLiteCommand : public SQLiteCommand {
 public:
  SimpleSQLiteCommand(const SQLiteConnection& connection, const std::string& commandText);

  SQLite3::Result ExecuteNonQuery();

  /// The first column of the last row; nothing, or 0, without a row.
  SQLite3::Result ExecuteQuery(std::optional<std::string>& value);
  SQLite3::Result ExecuteQuery(int& value);
  SQLite3::Result ExecuteQuery(std::int64_t& value);

  /// Appends the first column of every row. Here and in maps, NULL reads as the empty text.
  SQLite3::Result ExecuteQuery(std::vector<std::string>& list);
  SQLite3::Result ExecuteQuery(std::vector<int>& list);

  /// Adds the first two columns of every row; a key that is present throws.
  SQLite3::Result ExecuteQuery(runtime::OrderedMap<std::string, std::string>& map);
  SQLite3::Result ExecuteQuery(runtime::OrderedMap<int, std::string>& map);
  /// Of rows with the same key the last one wins.
  SQLite3::Result ExecuteQuery(std::unordered_map<std::string, int>& map);
};

}  // namespace hfi::core::sqlite
