#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/event.h"
#include "storage/sqlite/error_handler.h"
#include "storage/sqlite/sqlite_connection.h"
#include "storage/sqlite/table.h"

namespace hfi::core::sqlite {

inline constexpr std::string_view kMemoryDatabasePath = ":memory:";

/// Where a database lies and what it starts from.
class IDatabaseConfig {
 public:
  virtual ~IDatabaseConfig() = default;
  /// Raising it throws the file away at the next start.
  virtual int SchemaVersion() const = 0;
  virtual std::string DbPath() const = 0;
  /// The path or URL of a ready-made database; empty when there is none.
  virtual std::string PrebuiltPath() const { return {}; }
  virtual std::string PrebuiltVersion() const { return {}; }
};

/// Exclusive locking takes effect on phones and tablets only.
enum class Locking { Normal, Exclusive };

/// The base of every database. It holds only what can be fetched again: it is written without syncs, and a
/// file that is out of date or damaged is replaced rather than repaired. Main thread only.
class CoreDB {
 public:
  CoreDB() = default;
  CoreDB(const CoreDB&) = delete;
  CoreDB& operator=(const CoreDB&) = delete;
  virtual ~CoreDB() = default;

  /// Opens the current file, else the prebuilt copy, else a new file, else a database in memory.
  void Init(const IDatabaseConfig& config, Locking locking);
  /// Starts again from nothing when the file fails the quick check.
  void InitWithIntegrityCheck(const IDatabaseConfig& config, Locking locking);
  virtual bool Initialized() const { return initialized; }

  /// Lets go of the file, and of an open transaction. `Init` may run again afterwards.
  void Close();
  void Dispose() { Close(); }
  virtual void CloseAndDelete();

  virtual IErrorHandler& ErrorHandler() = 0;
  virtual void SetErrorHandler(std::shared_ptr<IErrorHandler> handler) = 0;

  /// Keeps the table when it exists at its current version, and rebuilds it otherwise.
  void AddTable(const Table& table);
  void DropTable(const Table& table);
  void RebuildTable(const Table& table);

  SimpleSQLiteCommand GetCommand(const std::string& commandText) const;
  std::string GetLastErrorMessage() const;

  /// Names and values become part of the statement, so they must never come from outside.
  std::optional<std::string> GetPragma(const std::string& pragma) const;
  void PrintPragma(const std::string& pragma) const;
  SQLite3::Result ExecutePragma(const std::string& pragma, const std::string& value);
  SQLite3::Result ExecutePragma(const std::string& pragma);

  /// Transactions do not nest: false while one is open.
  virtual bool BeginTransaction();
  /// Commits. When that fails the transaction stays open.
  virtual void EndTransaction();
  bool InTransaction() const { return inTransaction; }

  bool QuickIntegrityCheck() const { return passes("quick_check"); }
  bool IntegrityCheck() const { return passes("integrity_check"); }
  bool Vacuum();
  /// Also runs after each low-memory warning.
  void FreeMemory();

 protected:
  /// In the order of creation.
  virtual std::vector<const Table*> InitialTables() const { return {}; }
  /// The schema stands: the place to prepare cached commands.
  virtual void initialize() = 0;
  /// The connection is about to close: the place to drop cached commands.
  virtual void dispose() {}
  virtual void onTableRebuilt(const Table& /*table*/) {}

  /// Null while closed.
  const SQLiteConnection* connection() const { return conn ? &*conn : nullptr; }

 private:
  bool reuseExistingFile(const IDatabaseConfig& config, Locking locking);
  bool openPrebuiltCopy(const std::string& prebuiltPath, Locking locking);
  bool openNewFile(Locking locking);
  bool tryMemoryFallback(Locking locking);
  bool createConnection(Locking locking, const std::string& path);
  void createBaseSchema();

  bool hasCurrentSchema() const;
  bool isCurrent(const Table& table) const;
  bool passes(const std::string& check) const;
  SQLite3::Result runCached(std::optional<SimpleSQLiteCommand>& command, const char* commandText);
  void requireInitialized() const;
  std::string className() const;

  // Before the commands, so that it is destroyed after them.
  std::optional<SQLiteConnection> conn;
  std::optional<SimpleSQLiteCommand> beginTransaction;
  std::optional<SimpleSQLiteCommand> commitTransaction;
  StringToIntTable tableVersions{"TableVersions"};
  runtime::Subscription memoryWarnings;
  std::string dbPath;
  int schemaVersion = 0;
  bool initialized = false;
  bool inTransaction = false;
};

}  // namespace hfi::core::sqlite
