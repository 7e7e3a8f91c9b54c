#include "storage/archetypes/archetype_sqlite_command.h"

#include "runtime/core/log.h"

namespace hfi::core::sqlite::archetypes {

using namespace runtime;
using SQLite3::Result;

namespace {

/// Null when the column gives no attribute.
std::shared_ptr<IMutableAttribute> ReadAttribute(const TableColumnBase& column, const std::string& text,
                                                 const char* operation) {
  const std::string type = column.SQLType();
  const bool isNumber = type == "INTEGER" || type == "REAL";
  if (!isNumber && type != "TEXT") {
    Log::Error(Format("Unhandled SQL type {0} in {1}", type, operation));
    return nullptr;
  }
  if (text.empty()) return nullptr;
  try {
    return column.SQLToValue(text);
  } catch (const FormatException&) {
    if (!isNumber) throw;
    Log::Error(Format("Couldn't convert {0} to {1} for param {2}", text, type, column.AttributeEnum()));
    Log::Exception(std::current_exception());
    return nullptr;
  }
}

}  // namespace

ArchetypeSQLiteCommand::ArchetypeSQLiteCommand(const SQLiteConnection& connection,
                                               const std::string& commandText,
                                               std::shared_ptr<IArchetypeFactory> factory)
    : SQLiteCommand(connection, commandText, "ArchetypeSQLiteCommand"), factory(std::move(factory)) {}

Result ArchetypeSQLiteCommand::ExecuteQuery(ArchetypeList& archetypes) {
  return forEachRow([&] { archetypes.push_back(readRow("ExecuteQuery")); });
}

Result ArchetypeSQLiteCommand::ExecuteSingleQuery(std::shared_ptr<ArchetypeComponent>& archetype) {
  archetype = nullptr;
  return forEachRow([&] { archetype = readRow("ExecuteSingleQuery"); });
}

std::shared_ptr<ArchetypeComponent> ArchetypeSQLiteCommand::readRow(const char* operation) const {
  const ArchetypeID id(columnText(0).value_or(""));
  std::vector<std::shared_ptr<IMutableAttribute>> attributes;
  int index = 0;
  for (const auto& column : parameterMapping) {
    if (auto attribute = ReadAttribute(*column, columnText(++index).value_or(""), operation)) {
      attributes.push_back(std::move(attribute));
    }
  }
  return factory->Create(id, Tessel::attributes::MutableAttributes::Adopt(attributes));
}

}  // namespace hfi::core::sqlite::archetypes
