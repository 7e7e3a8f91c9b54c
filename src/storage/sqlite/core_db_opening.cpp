/*
 * Opens, replaces and closes the database file. Init tries the existing file, then a prebuilt
 * copy, then an empty file and last a database in memory, and asks the app to quit when none
 * opens. An existing or prebuilt file is accepted by its user_version, which Init writes near the
 * end. Before that, the base tables are brought up to date in one transaction and the subclass
 * prepares its commands. Close lets go of the commands first and the connection after them.
 */
#include "engine/app/exit_application_control.h"
#include "engine/app/hfi_application.h"
#include "engine/app/hfi_player_prefs.h"
#include "engine/app/memory_watchdog.h"
#include "engine/app/os_utils.h"
#include "engine/files/hfi_file_io.h"
#include "foundation/vocabulary.h"
#include "runtime/net/http.h"
#include "storage/sqlite/core_db.h"

namespace hfi::core::sqlite {

namespace File = fileio::HFIFileIO::File;
using namespace Engine::HFI;

namespace {

bool IsUrl(const std::string& path) { return path.find("://") != std::string::npos; }

void FetchPrebuilt(const std::string& source, const std::string& target) {
  if (IsUrl(source)) {
    const runtime::HttpResponse response = runtime::FetchBlocking({.url = source, .allowLocalFile = true});
    if (response.error) return;
    File::WriteAllBytes(target, response.body);
  } else {
    // The target may be the outdated file that reuseExistingFile turned down.
    File::Copy(source, target, /*overwrite=*/true);
  }
  OSUtils::SetNoBackupFlag(target);
}

}  // namespace

void CoreDB::Init(const IDatabaseConfig& config, Locking locking) {
  if (initialized) throw InvalidOperationException("DB " + className() + " already initialized!");
  dbPath = config.DbPath();
  // Raising either version makes the file outdated: 7 from the config and 1 from the version table
  // give 8, and a file stamped 7 is not reused.
  schemaVersion = config.SchemaVersion() + tableVersions.Version();

  if (!reuseExistingFile(config, locking)) {
    if (!openPrebuiltCopy(config.PrebuiltPath(), locking) && !openNewFile(locking) &&
        !tryMemoryFallback(locking)) {
      client::ExitApplicationControl::GlobalForceQuit();
    }
    createBaseSchema();
  }
  initialize();
  // Stamped after the tables and the subclass's commands are ready. A new file reads 0 until then,
  // so one left half made is not taken for current.
  ErrorHandler().HandleError(ExecutePragma("user_version", std::to_string(schemaVersion)),
                             "CoreDB.Init, ExecutePragma for user_version");
  // On damage the handler closes the database, which must not pass for initialized below.
  RequireConnection(connection());

  if (const std::string prebuiltVersion = config.PrebuiltVersion(); !prebuiltVersion.empty()) {
    // The next start compares this with the config's version, and does not reuse the file when
    // they differ.
    HFIPlayerPrefs::SetString(dbPath, prebuiltVersion);
    HFIPlayerPrefs::Save();
  }
  initialized = true;
  if (const auto watchdog = Finder::TryFind<MemoryWatchdog>()) {
    memoryWarnings = watchdog->OnMemoryWarningResolution.Subscribe([this] { FreeMemory(); });
  }
}

void CoreDB::InitWithIntegrityCheck(const IDatabaseConfig& config, Locking locking) {
  Init(config, locking);
  if (QuickIntegrityCheck()) return;
  Log::Error("DB " + className() + " failed integrity check, recreating");
  CloseAndDelete();
  // With the file gone, this starts from the prebuilt copy or a new file. The result is not
  // checked again.
  Init(config, locking);
}

void CoreDB::Close() {
  // Also runs for attempts that ended before initialize, so an override must cope with commands
  // that were never prepared.
  dispose();
  beginTransaction.reset();
  commitTransaction.reset();
  conn.reset();
  memoryWarnings.Reset();
  inTransaction = false;
  initialized = false;
}

void CoreDB::CloseAndDelete() {
  Close();
  runtime::RunLogged([this] {
    if (!dbPath.empty() && File::Exists(dbPath)) {
      File::Delete(dbPath);
    }
  });
}

bool CoreDB::reuseExistingFile(const IDatabaseConfig& config, Locking locking) {
  if (!File::Exists(dbPath)) return false;
  if (!createConnection(locking, dbPath)) {
    Log::Error("Failed to initialize DB Connection for " + className() + " (existing)");
    return false;
  }
  const std::string prebuiltVersion = config.PrebuiltVersion();
  try {
    if (hasCurrentSchema() &&
        (prebuiltVersion.empty() || HFIPlayerPrefs::GetString(dbPath) == prebuiltVersion)) {
      // Tables at their current version keep their rows; the others are rebuilt.
      createBaseSchema();
      return true;
    }
  } catch (const SQLiteException&) {
    // A file whose tables can be neither read nor rebuilt would otherwise fail every start.
    Log::Exception(std::current_exception());
  }
  // Lets go of the file so that the next attempt can overwrite it.
  Close();
  return false;
}

bool CoreDB::openPrebuiltCopy(const std::string& prebuiltPath, Locking locking) {
  if (prebuiltPath.empty() || !(IsUrl(prebuiltPath) || File::Exists(prebuiltPath))) return false;
  Log::Info("Path exists, for prebuilt : " + prebuiltPath);
  FetchPrebuilt(prebuiltPath, dbPath);
  if (!createConnection(locking, dbPath)) {
    Log::Error("Failed to initialize DB Connection for " + className() + " (after prebuilt copy)");
    return false;
  }
  // A copy stamped 7 where 8 is expected gives way to a new file.
  if (hasCurrentSchema()) return true;
  Close();
  return false;
}

bool CoreDB::openNewFile(Locking locking) {
  try {
    if (dbPath != kMemoryDatabasePath) {
      // Empties whatever was left at the path. SQLite takes a file of no bytes for a new database.
      File::WriteAllBytes(dbPath, {});
      OSUtils::SetNoBackupFlag(dbPath);
    }
    if (createConnection(locking, dbPath)) return true;
    Log::Error("Failed to initialize DB Connection at path " + dbPath + " (new)");
  } catch (...) {
    Log::Exception(std::current_exception());
  }
  return false;
}

bool CoreDB::tryMemoryFallback(Locking locking) {
  // A path that was in memory already has just failed, so it is not tried twice. Data kept this
  // way lasts until the close.
  return dbPath != kMemoryDatabasePath && createConnection(locking, std::string(kMemoryDatabasePath));
}

bool CoreDB::createConnection(Locking locking, const std::string& path) {
  if (path.empty()) throw ArgumentNullException("dbPath");
  const auto set = [this](const std::string& pragma, const std::string& value) {
    ErrorHandler().HandleError(ExecutePragma(pragma, value),
                               "CoreDB.createConnection, ExecutePragma for " + pragma);
  };
  if (conn) {
    // Left behind by an `Init` that threw.
    Close();
  }
  try {
    conn.emplace(path);
    if (locking == Locking::Exclusive && HFIApplication::isMobilePlatform()) {
      set("locking_mode", "EXCLUSIVE");
    }
    // A rollback journal keeps the file whole when the app is killed in the middle of a write; without
    // syncs, that costs next to nothing.
    set("journal_mode", "DELETE");
    set("synchronous", "OFF");
    set("temp_store", "MEMORY");
  } catch (...) {
    Log::Exception(std::current_exception());
    Close();
  }
  return conn.has_value();
}

void CoreDB::createBaseSchema() {
  if (!BeginTransaction()) throw runtime::Exception("CoreDB.createBaseSchema, unable to start transaction!");
  // First, because isCurrent and RebuildTable use it for the tables that follow.
  AddTable(tableVersions);
  for (const Table* table : InitialTables()) {
    AddTable(*table);
  }
  EndTransaction();
}

bool CoreDB::hasCurrentSchema() const { return GetPragma("user_version") == std::to_string(schemaVersion); }

}  // namespace hfi::core::sqlite
