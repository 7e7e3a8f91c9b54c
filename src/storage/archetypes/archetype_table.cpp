#include "storage/archetypes/archetype_table.h"

namespace hfi::core::sqlite::archetypes {

using runtime::Format;
using Utils::StringUtil::JoinString;

namespace {

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

}  // namespace

std::string Placeholders(std::size_t count) { return "(" + JoinString(std::vector(count, '?'), ", ") + ")"; }

std::vector<std::string> ArchetypeTable::columnNames() const {
  std::vector<std::string> names{"id"};
  for (const auto& column : orderedTableColumns()) {
    names.push_back(std::to_string(column->AttributeEnum()));
  }
  return names;
}

std::shared_ptr<const TableColumnBase> ArchetypeTable::getTableColumnForAttributeKey(int key) const {
  for (const auto& column : orderedTableColumns()) {
    if (column->AttributeEnum() == key) return column;
  }
  throw runtime::KeyNotFoundException(Format("Table {0} has no column for attribute {1}.", tableName, key));
}

ArchetypeSQLiteCommand ArchetypeTable::GetSelectArchetypeCommand(
    const SQLiteConnection* conn, std::shared_ptr<IArchetypeFactory> factory) const {
  return GetSelectWhereCommand(conn, std::move(factory), "id=?");
}

ArchetypeSQLiteCommand ArchetypeTable::GetSelectAllCommand(const SQLiteConnection* conn,
                                                           std::shared_ptr<IArchetypeFactory> factory) const {
  return GetSelectWhereCommand(conn, std::move(factory), "TRUE");
}

ArchetypeSQLiteCommand ArchetypeTable::GetSelectWhereCommand(const SQLiteConnection* conn,
                                                             std::shared_ptr<IArchetypeFactory> factory,
                                                             const std::string& condition) const {
  std::vector<std::string> names = columnNames();
  for (std::string& name : names) {
    name = Qualified(name);
  }
  ArchetypeSQLiteCommand command(
      RequireConnection(conn),
      Format("SELECT {0} FROM {1} WHERE {2}", JoinString(names, ", "), tableName, condition),
      std::move(factory));
  command.SetParameterMapping(orderedTableColumns());
  return command;
}

SimpleSQLiteCommand ArchetypeTable::GetAllArchetypeIDsCommand(const SQLiteConnection* conn) const {
  return {RequireConnection(conn), "SELECT id FROM " + tableName};
}

SimpleSQLiteCommand ArchetypeTable::GetInsertColumnsCommand(const SQLiteConnection* conn,
                                                            const std::vector<std::string>& names) const {
  std::vector<std::string> quoted;
  std::ranges::transform(names, std::back_inserter(quoted), Quoted);
  return {RequireConnection(conn), Format("INSERT OR REPLACE INTO {0} ({1}) VALUES {2}", tableName,
                                          JoinString(quoted, ", "), Placeholders(names.size()))};
}

std::string ArchetypeTable::Qualified(const std::string& columnName) const {
  return tableName + "." + Quoted(columnName);
}

SimpleSQLiteCommand ArchetypeTable::getInsertCommand(const SQLiteConnection& conn) const {
  return GetInsertColumnsCommand(&conn, columnNames());
}

SimpleSQLiteCommand ArchetypeTable::getSelectCommand(const SQLiteConnection& conn) const {
  return {conn, "SELECT id FROM " + tableName + " WHERE id=?"};
}

SimpleSQLiteCommand ArchetypeTable::getExistsCommand(const SQLiteConnection& conn) const {
  return {conn, "SELECT EXISTS(SELECT 1 FROM " + tableName + " WHERE id=? LIMIT 1)"};
}

SimpleSQLiteCommand ArchetypeTable::getDeleteCommand(const SQLiteConnection& conn) const {
  return {conn, "DELETE FROM " + tableName + " WHERE id=?"};
}

}  // namespace hfi::core::sqlite::archetypes
