#pragma once

#include <memory>
#include <string>
#include <vector>

#include "storage/archetypes/archetypes_repository.h"
#include "storage/archetypes/table_column.h"
#include "storage/sqlite/sqlite_command.h"

namespace hfi::core::sqlite::archetypes {

using core::archetypes::ArchetypeComponent, core::archetypes::ArchetypeList,
    core::archetypes::IArchetypeFactory;
using TableColumns = std::vector<std::shared_ptr<const TableColumnBase>>;

/// A query whose rows are archetypes: the id first, then the attribute columns. An empty column, or one that
/// does not convert, is left out of its archetype; an id that is no GUID throws.
class ArchetypeSQLiteCommand : public SQLiteCommand {
 public:
  ArchetypeSQLiteCommand(const SQLiteConnection& connection, const std::string& commandText,
                         std::shared_ptr<IArchetypeFactory> factory);

  /// The columns that follow the id, in their order.
  void SetParameterMapping(TableColumns mapping) { parameterMapping = std::move(mapping); }

  /// Appends every row.
  SQLite3::Result ExecuteQuery(ArchetypeList& archetypes);
  /// The last row; null without one.
  SQLite3::Result ExecuteSingleQuery(std::shared_ptr<ArchetypeComponent>& archetype);

 private:
  std::shared_ptr<ArchetypeComponent> readRow(const char* operation) const;

  std::shared_ptr<IArchetypeFactory> factory;
  TableColumns parameterMapping;
};

}  // namespace hfi::core::sqlite::archetypes
