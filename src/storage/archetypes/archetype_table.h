#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/archetypes/archetype_sqlite_command.h"
#include "storage/sqlite/table.h"

namespace hfi::core::sqlite::archetypes {

/// A table of one row per archetype: a text column "id", and one column for each attribute, named by its
/// decimal key. A subclass gives the `Fields` and the columns.
class ArchetypeTable : public Table {
 public:
  explicit ArchetypeTable(std::string tableName) : tableName(std::move(tableName)) {}

  int Version() const override { return 1; }
  std::string TableName() const override { return tableName; }

  /// In the order in which queries read them.
  virtual TableColumns orderedTableColumns() const = 0;
  /// "id", then the names of `orderedTableColumns`, without quotes.
  virtual std::vector<std::string> columnNames() const;
  /// Throws KeyNotFoundException when the table has none.
  virtual std::shared_ptr<const TableColumnBase> getTableColumnForAttributeKey(int key) const;

  /// Takes the id.
  ArchetypeSQLiteCommand GetSelectArchetypeCommand(const SQLiteConnection* conn,
                                                   std::shared_ptr<IArchetypeFactory> factory) const;
  ArchetypeSQLiteCommand GetSelectAllCommand(const SQLiteConnection* conn,
                                             std::shared_ptr<IArchetypeFactory> factory) const;
  /// `condition` becomes part of the statement: its values are placeholders, to be bound.
  ArchetypeSQLiteCommand GetSelectWhereCommand(const SQLiteConnection* conn,
                                               std::shared_ptr<IArchetypeFactory> factory,
                                               const std::string& condition) const;
  SimpleSQLiteCommand GetAllArchetypeIDsCommand(const SQLiteConnection* conn) const;
  /// Inserts or replaces a row, of which it takes the named columns.
  SimpleSQLiteCommand GetInsertColumnsCommand(const SQLiteConnection* conn,
                                              const std::vector<std::string>& names) const;

  /// A column as a query names it. Without the table's name, SQLite would take an unknown one for a text.
  std::string Qualified(const std::string& columnName) const;

 protected:
  SimpleSQLiteCommand getInsertCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getSelectCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getExistsCommand(const SQLiteConnection& conn) const override;
  SimpleSQLiteCommand getDeleteCommand(const SQLiteConnection& conn) const override;

 private:
  std::string tableName;
};

/// "(?, ?, ?)" for three.
std::string Placeholders(std::size_t count);

}  // namespace hfi::core::sqlite::archetypes
