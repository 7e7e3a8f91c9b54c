#pragma once

#include <chrono>
#include <string>

#include "storage/sqlite/sqlite_command.h"

namespace hfi::core::sqlite {

/// One open database. Its commands may outlive it, but keep the file open for as long as they do.
class SQLiteConnection {
 public:
  /// Creates the file when it is missing. Throws SQLiteException when it cannot be opened.
  explicit SQLiteConnection(const std::string& databasePath);
  SQLiteConnection(const SQLiteConnection&) = delete;
  SQLiteConnection& operator=(const SQLiteConnection&) = delete;
  ~SQLiteConnection() { Dispose(); }

  /// Null once the connection is closed.
  sqlite3* Handle() const { return handle; }

  /// How long the library waits for a lock before a step reports Busy.
  void SetBusyTimeout(std::chrono::milliseconds timeout);

  SimpleSQLiteCommand CreateCommand(const std::string& commandText) const;

  /// Closes the connection for good.
  void Dispose();

 private:
  sqlite3* handle = nullptr;
};

}  // namespace hfi::core::sqlite
