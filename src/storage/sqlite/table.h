#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/sqlite/sqlite_command.h"

namespace hfi::core::sqlite {

/// Describes one table of a `CoreDB`. The command builders throw when there is no connection.
class Table {
 public:
  virtual ~Table() = default;

  /// Raising it empties and recreates the table the next time the database is opened.
  virtual int Version() const = 0;
  virtual std::string TableName() const = 0;
  /// The column definitions of the CREATE TABLE statement.
  virtual std::string Fields() const = 0;
  /// Whole statements, run after the table was created.
  virtual std::vector<std::string> Indexes() const { return {}; }

  SimpleSQLiteCommand GetInsertCommand(const SQLiteConnection* conn) const;
  SimpleSQLiteCommand GetSelectCommand(const SQLiteConnection* conn) const;
  SimpleSQLiteCommand GetExistsCommand(const SQLiteConnection* conn) const;
  SimpleSQLiteCommand GetDeleteCommand(const SQLiteConnection* conn) const;
  SimpleSQLiteCommand GetClearCommand(const SQLiteConnection* conn) const;

 protected:
  virtual SimpleSQLiteCommand getInsertCommand(const SQLiteConnection& conn) const = 0;
  virtual SimpleSQLiteCommand getSelectCommand(const SQLiteConnection& conn) const = 0;
  virtual SimpleSQLiteCommand getExistsCommand(const SQLiteConnection& conn) const = 0;
  virtual SimpleSQLiteCommand getDeleteCommand(const SQLiteConnection& conn) const = 0;
};

[[noreturn]] void ThrowNotConnected();

inline const SQLiteConnection& RequireConnection(const SQLiteConnection* conn) {
  if (!conn) ThrowNotConnected();
  return *conn;
}

/// A database's cached command, which exists only while the database is open.
template <class Command>
Command& RequirePrepared(std::optional<Command>& command) {
  if (!command) ThrowNotConnected();
  return *command;
}

/// A table of the columns "key" and "value". Its commands take the key, and the insert also the value.
class KeyValueTable : public Table {
 public:
  explicit KeyValueTable(std::string tableName) : tableName(std::move(tableName)) {}

  int Version() const override { return 1; }
  std::string TableName() const override { return tableName; }

 protected:
  SimpleSQLiteCommand getInsertCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getSelectCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getExistsCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getDeleteCommand(const SQLiteConnection& conn) const override;

 private:
  std::string tableName;
};

/// Texts by key.
class StringPairTable : public KeyValueTable {
 public:
  using KeyValueTable::KeyValueTable;

  std::string Fields() const override { return "key TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL"; }

  SimpleSQLiteCommand GetSelectAllCommand(const SQLiteConnection* conn) const;
  /// Takes a LIKE pattern, in which a backslash makes the next character literal.
  SimpleSQLiteCommand GetKeysMatchingKeyCommand(const SQLiteConnection* conn) const;
};

/// Integers by key.
class StringToIntTable : public KeyValueTable {
 public:
  using KeyValueTable::KeyValueTable;

  std::string Fields() const override { return "key TEXT NOT NULL PRIMARY KEY, value INT NOT NULL"; }
};

}  // namespace hfi::core::sqlite
