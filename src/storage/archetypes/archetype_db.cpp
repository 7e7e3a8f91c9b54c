#include "storage/archetypes/archetype_db.h"

#include "runtime/core/log.h"

namespace hfi::core::sqlite::archetypes {

using namespace runtime;
using SQLite3::Result;
using Tessel::attributes::ReadOnlyAttributes;

ArchetypeDB::ArchetypeDB(std::shared_ptr<const ArchetypeTable> table,
                         std::shared_ptr<IArchetypeFactory> factory)
    : archetypeTable(std::move(table)), factory(std::move(factory)) {}

void ArchetypeDB::SetErrorHandler(std::shared_ptr<IErrorHandler> handler) {
  if (!handler) throw InvalidOperationException("Cannot set ErrorHandler to null");
  errorHandler = std::move(handler);
}

void ArchetypeDB::AddArchetypeData(const ArchetypeID& id, const ReadOnlyAttributes& attributes) {
  markDirty();
  try {
    store(id, attributes);
  } catch (...) {
    Log::Error(Format("Caught error trying to save {0} to SQLite DB. \n{1}", id,
                      Describe(std::current_exception())));
  }
}

void ArchetypeDB::SetArchetypeData(const ArchetypeList& archetypes) {
  markDirty();
  RequireConnection(connection());
  const bool ownsTransaction = BeginTransaction();
  // Any statement may find the file damaged, and the error handler then closes it.
  if (!connection()) return;
  check(archetypeTable->GetClearCommand(connection()).ExecuteNonQuery(), "SetArchetypeData");
  for (const auto& archetype : archetypes) {
    if (!connection()) return;
    AddArchetypeData(archetype->GetArchetypeID(), archetype->AsReadOnly());
  }
  if (ownsTransaction && InTransaction()) {
    EndTransaction();
  }
  if (Initialized() && !InTransaction()) {
    Vacuum();
  }
}

void ArchetypeDB::DeleteArchetypes(const std::vector<ArchetypeID>& ids) {
  markDirty();
  SimpleSQLiteCommand command = archetypeTable->GetDeleteCommand(connection());
  for (const ArchetypeID& id : ids) {
    command.AddArgument(id.ToString());
    check(command.ExecuteNonQuery(), "DeleteArchetypes");
    if (!connection()) return;
  }
}

OrderedMap<std::string, std::string> ArchetypeDB::GetChecksums() {
  OrderedMap<std::string, std::string> checksums;
  check(checksumTable.GetSelectAllCommand(connection()).ExecuteQuery(checksums), "GetChecksums");
  return checksums;
}

void ArchetypeDB::SetChecksums(const std::vector<std::pair<std::string, std::string>>& pairs) {
  markDirty();
  SimpleSQLiteCommand command = checksumTable.GetInsertCommand(connection());
  for (const auto& [key, checksum] : pairs) {
    command.AddArguments(key, checksum);
    if (!check(command.ExecuteNonQuery(), "SetChecksums")) return;
  }
}

void ArchetypeDB::Clear() {
  if (!connection()) return;
  markDirty();
  check(checksumTable.GetClearCommand(connection()).ExecuteNonQuery(), "Clear, checksums");
}

ReadOnlyDictionary<ArchetypeID, std::shared_ptr<ArchetypeComponent>> ArchetypeDB::GetAllArchetypes(
    int capacity) {
  ArchetypeList archetypes;
  archetypes.reserve(std::max(capacity, 0));
  if (!check(RequirePrepared(selectAllArchetypesCommand).ExecuteQuery(archetypes), "GetAllArchetypes"))
    return {};

  VersionedMap<ArchetypeID, std::shared_ptr<ArchetypeComponent>> byId;
  for (const auto& archetype : archetypes) {
    byId.Add(archetype->GetArchetypeID(), archetype);
  }
  return byId;
}

bool ArchetypeDB::DoesArchetypeIDExist(const ArchetypeID& id) {
  SimpleSQLiteCommand& command = RequirePrepared(archetypeExistsCommand);
  command.AddArgument(id.ToString());
  int exists = 0;
  return check(command.ExecuteQuery(exists), "DoesArchetypeIDExist") && exists > 0;
}

std::shared_ptr<ArchetypeComponent> ArchetypeDB::TryGetArchetype(const ArchetypeID& id) {
  ArchetypeSQLiteCommand& command = RequirePrepared(selectArchetypeCommand);
  command.AddArgument(id.ToString());
  std::shared_ptr<ArchetypeComponent> archetype;
  return check(command.ExecuteSingleQuery(archetype), "TryGetArchetype") ? archetype : nullptr;
}

std::vector<ArchetypeID> ArchetypeDB::GetAllArchetypeIDs(const std::vector<ArchetypeID>& except) {
  Texts ids;
  Result result{};
  if (except.empty()) {
    result = RequirePrepared(selectAllArchetypeIDsCommand).ExecuteQuery(ids);
  } else {
    SimpleSQLiteCommand command = GetCommand(Format(
        "SELECT id FROM {0} WHERE id NOT IN {1}", archetypeTable->TableName(), Placeholders(except.size())));
    command.AddArguments(textsOf(except));
    result = command.ExecuteQuery(ids);
  }
  if (!check(result, "GetAllArchetypeIDs")) return {};
  return std::vector<ArchetypeID>(ids.begin(), ids.end());
}

ArchetypeList ArchetypeDB::GetArchetypesForIDs(const std::vector<ArchetypeID>& ids) {
  return selectByValue("id", "IN", textsOf(ids), "GetArchetypesForIDs");
}

ArchetypeList ArchetypeDB::GetArchetypesWithAttributes(const IAttributeDefinition& attribute) {
  return selectWhere(columnOf(attribute) + " IS NOT NULL", {}, "GetArchetypesWithAttributes");
}

ArchetypeList ArchetypeDB::GetArchetypesWithMatchingAttribute(const IAttributeDefinition& attribute,
                                                              const Texts& values) {
  return selectByValue(columnOf(attribute), "IN", values, "GetArchetypesWithMatchingAttribute");
}

ArchetypeList ArchetypeDB::GetArchetypesWithoutMatchingAttribute(const IAttributeDefinition& attribute,
                                                                 const Texts& values) {
  // NULL is neither in nor not in a list, so archetypes without the attribute are left out.
  return selectByValue(columnOf(attribute), "NOT IN", values, "GetArchetypesWithoutMatchingAttribute");
}

void ArchetypeDB::initialize() {
  selectArchetypeCommand = archetypeTable->GetSelectArchetypeCommand(connection(), factory);
  selectAllArchetypesCommand = archetypeTable->GetSelectAllCommand(connection(), factory);
  archetypeExistsCommand = archetypeTable->GetExistsCommand(connection());
  selectAllArchetypeIDsCommand = archetypeTable->GetAllArchetypeIDsCommand(connection());
}

void ArchetypeDB::dispose() {
  selectArchetypeCommand.reset();
  selectAllArchetypesCommand.reset();
  archetypeExistsCommand.reset();
  selectAllArchetypeIDsCommand.reset();
}

void ArchetypeDB::onTableRebuilt(const Table& table) {
  if (&table == archetypeTable.get()) {
    RebuildTable(checksumTable);
  }
}

void ArchetypeDB::store(const ArchetypeID& id, const ReadOnlyAttributes& attributes) {
  Texts names{"id"};
  Texts values{id.ToString()};
  for (const auto& attribute : attributes.All()) {
    if (!attribute->HasValue()) continue;
    names.push_back(std::to_string(attribute->Name()));
    values.push_back(
        archetypeTable->getTableColumnForAttributeKey(attribute->Name())->ValueToSQL(*attribute));
  }
  if (names.size() == 1) throw ArgumentException("The archetype has no attribute with a value.");

  SimpleSQLiteCommand command = archetypeTable->GetInsertColumnsCommand(connection(), names);
  command.AddArguments(values);
  check(command.ExecuteNonQuery(), "AddArchetypeData");
}

ArchetypeList ArchetypeDB::selectWhere(const std::string& condition, const Texts& values,
                                       const char* operation) {
  ArchetypeSQLiteCommand command = archetypeTable->GetSelectWhereCommand(connection(), factory, condition);
  command.AddArguments(values);
  ArchetypeList archetypes;
  if (!check(command.ExecuteQuery(archetypes), operation)) return {};
  return archetypes;
}

ArchetypeList ArchetypeDB::selectByValue(const std::string& column, const char* comparison, Texts values,
                                         const char* operation) {
  if (values.empty()) {
    values.emplace_back();
  }
  return selectWhere(Format("{0} {1} {2}", column, comparison, Placeholders(values.size())), values,
                     operation);
}

std::string ArchetypeDB::columnOf(const IAttributeDefinition& attribute) const {
  return archetypeTable->Qualified(std::to_string(attribute.Key()));
}

bool ArchetypeDB::check(Result result, const std::string& operation) {
  ErrorHandler().HandleError(result, "ArchetypeDB." + operation);
  return IsSuccess(result);
}

}  // namespace hfi::core::sqlite::archetypes
