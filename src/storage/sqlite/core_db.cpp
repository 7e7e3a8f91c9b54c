#include "storage/sqlite/core_db.h"

#include "runtime/core/log.h"
#include "runtime/core/type_info.h"
#include "runtime/core/unicode.h"

namespace hfi::core::sqlite {

using namespace runtime;
using SQLite3::Result;

void CoreDB::AddTable(const Table& table) {
  if (!isCurrent(table)) {
    RebuildTable(table);
  }
}

void CoreDB::DropTable(const Table& table) {
  const std::string name = table.TableName();
  const Result dropped = GetCommand("DROP TABLE IF EXISTS " + name).ExecuteNonQuery();
  // A table that could not be dropped keeps its version row. The version table holds its own row,
  // which went with it, so nothing is left to delete.
  if (!IsSuccess(dropped) || name == tableVersions.TableName()) return;

  SimpleSQLiteCommand forgetVersion = tableVersions.GetDeleteCommand(connection());
  forgetVersion.AddArgument(name);
  forgetVersion.ExecuteNonQuery();
}

void CoreDB::RebuildTable(const Table& table) {
  DropTable(table);
  const std::string name = table.TableName();
  if (IsSuccess(GetCommand("CREATE TABLE " + name + " (" + table.Fields() + ");").ExecuteNonQuery())) {
    // Recorded only after a successful creation. Without this row isCurrent would have the table
    // rebuilt on the next AddTable.
    SimpleSQLiteCommand recordVersion = tableVersions.GetInsertCommand(connection());
    recordVersion.AddArguments(name, table.Version());
    recordVersion.ExecuteNonQuery();
  }
  for (const std::string& index : table.Indexes()) {
    if (index.empty()) continue;
    Log::Info("Creating indexes " + index);
    GetCommand(index).ExecuteNonQuery();
  }
  onTableRebuilt(table);
}

SimpleSQLiteCommand CoreDB::GetCommand(const std::string& commandText) const {
  return RequireConnection(connection()).CreateCommand(commandText);
}

std::string CoreDB::GetLastErrorMessage() const {
  return SQLite3::GetErrmsg(RequireConnection(connection()).Handle());
}

std::optional<std::string> CoreDB::GetPragma(const std::string& pragma) const {
  std::optional<std::string> value;
  GetCommand("PRAGMA " + pragma).ExecuteQuery(value);
  return value;
}

void CoreDB::PrintPragma(const std::string& pragma) const {
  Log::Info("PRAMGA " + pragma + " set to " + GetPragma(pragma).value_or(""));
}

Result CoreDB::ExecutePragma(const std::string& pragma, const std::string& value) {
  const Result result = GetCommand("PRAGMA " + pragma + "=" + value).ExecuteNonQuery();
  if (!IsSuccess(result)) {
    Log::Warning("Unable to set PRAGMA " + pragma + " to " + value);
  }
  return result;
}

Result CoreDB::ExecutePragma(const std::string& pragma) {
  const Result result = GetCommand("PRAGMA " + pragma).ExecuteNonQuery();
  if (!IsSuccess(result)) {
    Log::Warning("Failed to run PRAGMA " + pragma);
  }
  return result;
}

bool CoreDB::BeginTransaction() {
  if (inTransaction) return false;
  // IMMEDIATE takes the write lock here, so a lock held elsewhere shows up now and not at the
  // first write.
  const Result result = runCached(beginTransaction, "BEGIN IMMEDIATE TRANSACTION");
  ErrorHandler().HandleError(result, "CoreDB.BeginTransaction");
  // Taken from the result, since the handler also answers true for damage, after which the
  // database is closed.
  inTransaction = IsSuccess(result);
  return inTransaction;
}

void CoreDB::EndTransaction() {
  if (!inTransaction) throw InvalidOperationException("DB is not in a transaction");
  const Result result = runCached(commitTransaction, "COMMIT TRANSACTION");
  ErrorHandler().HandleError(result, "CoreDB.EndTransaction");
  if (IsSuccess(result)) {
    inTransaction = false;
  }
}

bool CoreDB::Vacuum() {
  requireInitialized();
  // SQLite refuses to vacuum inside a transaction, so an open one gives false.
  return IsSuccess(GetCommand("VACUUM").ExecuteNonQuery());
}

void CoreDB::FreeMemory() {
  if (!initialized) return;
  ErrorHandler().HandleError(ExecutePragma("shrink_memory"), "CoreDB.FreeMemory");
}

bool CoreDB::isCurrent(const Table& table) const {
  SimpleSQLiteCommand countTables =
      GetCommand("SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?");
  countTables.AddArgument(table.TableName());
  int count = 0;
  // On a new file this returns before the version table is read, which does not exist yet either.
  if (!IsSuccess(countTables.ExecuteQuery(count)) || count < 1) return false;

  SimpleSQLiteCommand readVersion = tableVersions.GetSelectCommand(connection());
  readVersion.AddArgument(table.TableName());
  int version = 0;
  // A table recorded at version 2 and declared at 3 is not current.
  return IsSuccess(readVersion.ExecuteQuery(version)) && version == table.Version();
}

bool CoreDB::passes(const std::string& check) const {
  requireInitialized();
  std::optional<std::string> verdict;
  // A sound file answers with the single row ok, a damaged one with descriptions of its problems.
  // No answer counts as a failure.
  return IsSuccess(GetCommand("PRAGMA " + check).ExecuteQuery(verdict)) &&
         unicode::EqualsIgnoreCase(verdict.value_or(""), "ok");
}

// Prepares the command on first use and keeps it for later calls. Close drops it, since it belongs
// to that connection.
Result CoreDB::runCached(std::optional<SimpleSQLiteCommand>& command, const char* commandText) {
  if (!command) {
    command = GetCommand(commandText);
  }
  return command->ExecuteNonQuery();
}

void CoreDB::requireInitialized() const {
  if (!initialized) throw InvalidOperationException("DB not initialized");
}

std::string CoreDB::className() const { return TypeOf(*this).ShortName(); }

}  // namespace hfi::core::sqlite
