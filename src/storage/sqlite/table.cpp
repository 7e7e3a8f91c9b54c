/*
 * Builds the SQL commands of key and value tables. The public getters turn a null connection into
 * an exception and pass a reference to the virtual builders, which need no check of their own.
 * Table names are joined into the text because SQL parameters can stand only for values.
 */
#include "storage/sqlite/table.h"

#include "runtime/core/exceptions.h"

namespace hfi::core::sqlite {

void ThrowNotConnected() { throw runtime::InvalidOperationException("Connection not initialized"); }

SimpleSQLiteCommand Table::GetInsertCommand(const SQLiteConnection* conn) const {
  return getInsertCommand(RequireConnection(conn));
}

SimpleSQLiteCommand Table::GetSelectCommand(const SQLiteConnection* conn) const {
  return getSelectCommand(RequireConnection(conn));
}

SimpleSQLiteCommand Table::GetExistsCommand(const SQLiteConnection* conn) const {
  return getExistsCommand(RequireConnection(conn));
}

SimpleSQLiteCommand Table::GetDeleteCommand(const SQLiteConnection* conn) const {
  return getDeleteCommand(RequireConnection(conn));
}

SimpleSQLiteCommand Table::GetClearCommand(const SQLiteConnection* conn) const {
  return {RequireConnection(conn), "DELETE FROM " + TableName()};
}

SimpleSQLiteCommand KeyValueTable::getInsertCommand(const SQLiteConnection& conn) const {
  // Replacing depends on `key` being unique, as the primary key in `Fields` makes it; otherwise
  // rows would pile up.
  return {conn, "INSERT OR REPLACE INTO " + tableName + " (key, value) VALUES (?, ?)"};
}

SimpleSQLiteCommand KeyValueTable::getSelectCommand(const SQLiteConnection& conn) const {
  return {conn, "SELECT value FROM " + tableName + " WHERE key=?"};
}

SimpleSQLiteCommand KeyValueTable::getExistsCommand(const SQLiteConnection& conn) const {
  // Yields one row holding 1 or 0, so it reads as an int even when the key is missing.
  return {conn, "SELECT EXISTS(SELECT 1 FROM " + tableName + " WHERE key=? LIMIT 1)"};
}

SimpleSQLiteCommand KeyValueTable::getDeleteCommand(const SQLiteConnection& conn) const {
  return {conn, "DELETE FROM " + tableName + " WHERE key=?"};
}

SimpleSQLiteCommand StringPairTable::GetSelectAllCommand(const SQLiteConnection* conn) const {
  return {RequireConnection(conn), "SELECT key, value FROM " + TableName()};
}

SimpleSQLiteCommand StringPairTable::GetKeysMatchingKeyCommand(const SQLiteConnection* conn) const {
  // SQLite's LIKE has no escape character unless one is named. With it, `a\_b%` matches "a_b1" but
  // not "axb1".
  return {RequireConnection(conn), "SELECT key FROM " + TableName() + R"( WHERE key LIKE ? ESCAPE '\')"};
}

}  // namespace hfi::core::sqlite
