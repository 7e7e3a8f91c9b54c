/*
 * Checks how a database of two tables opens, rebuilds, recovers from damage and closes. At
 * opening, the versions stored in the file are compared with those in the code, and what does not
 * match is built anew. Tests change the file, the configuration or a version and then usually call
 * keysAfterRestart. The one row in each table has its own key, so the keys that come back tell
 * which table was kept.
 */
#include "engine/app/memory_watchdog.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "storage/database_test.h"
#include "storage/localization/localization_release_db.h"
#include "support/test_peer.h"

namespace {

using namespace hfi::core::sqlite;
using namespace testing;

struct ScoresTable : StringToIntTable {
  ScoresTable() : StringToIntTable("Scores") {}
  int Version() const override { return version; }
  // The empty entry must be passed over without harm to the index after it.
  std::vector<std::string> Indexes() const override { return {"", "CREATE INDEX byValue ON Scores (value)"}; }
  // Raised by a test to make this table alone out of date.
  int version = 1;
};

struct NotesDB : localization::LocalizationReleaseDB {
  // The tables are members, so these pointers hold as long as the database does.
  std::vector<const Table*> InitialTables() const override { return {&notes, &scores}; }
  StringPairTable notes{"Notes"};
  ScoresTable scores;
};

class CoreDBTest : public DatabaseTest {
 protected:
  /// Leaves an open database with one row in each table.
  void fill() {
    Open(db);
    Query(db, "INSERT INTO Notes VALUES ('note', 'kept')");
    Query(db, "INSERT INTO Scores VALUES ('score', 1)");
  }
  std::vector<std::string> keys() const {
    return Query(db, "SELECT key FROM Notes UNION SELECT key FROM Scores");
  }
  // Closing and opening again makes the database decide anew what to keep.
  std::vector<std::string> keysAfterRestart() {
    db.Close();
    Open(db);
    return keys();
  }

  NotesDB db;
};

TEST_F(CoreDBTest, KeepsWhatIsCurrentAndRebuildsWhatIsNot) {
  fill();
  // A second opening is refused and leaves the open connection in use, as the restart below shows.
  EXPECT_THAT([&] { Open(db); },
              ThrowsMessage<InvalidOperationException>(StrEq("DB NotesDB already initialized!")));
  EXPECT_THAT(keysAfterRestart(), ElementsAre("note", "score"));

  // Only Scores is out of date, so its row goes while the note stays. The new version is recorded
  // and the index is built again with the table.
  db.scores.version = 2;
  EXPECT_THAT(keysAfterRestart(), ElementsAre("note"));
  EXPECT_THAT(Query(db, "SELECT value FROM TableVersions WHERE key='Scores'"), ElementsAre("2"));
  EXPECT_THAT(Query(db, "SELECT name FROM sqlite_master WHERE name='byValue'"), SizeIs(1));

  // This version covers the whole file: 3 is not the expected 4, so both tables are emptied and 4
  // is written back.
  db.ExecutePragma("user_version", "3");
  EXPECT_THAT(keysAfterRestart(), IsEmpty());
  EXPECT_EQ(db.GetPragma("user_version"), "4");
}

TEST_F(CoreDBTest, RebuildsEveryTableWhenTheirVersionsAreLost) {
  fill();
  // With no record of their versions neither table can be shown to be current, so both start
  // empty.
  Query(db, "DROP TABLE TableVersions");
  EXPECT_THAT(keysAfterRestart(), IsEmpty());
}

TEST_F(CoreDBTest, ReplacesAFileOfJunkOrWithUnreadableVersions) {
  runtime::ReplaceFile(config.path, std::string(5000, 'x'));
  fill();
  EXPECT_THAT(log.TakeErrors(), Contains("Failed to initialize DB Connection for NotesDB (existing)"));

  Damage(db, "TableVersions");
  EXPECT_THAT(keysAfterRestart(), IsEmpty());
  EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
  EXPECT_TRUE(db.IntegrityCheck());
  // Damage met while opening is mended by starting a new file, so the application need not quit as
  // it does for damage met later.
  EXPECT_FALSE(runtime::Application::HasQuit());
}

TEST_F(CoreDBTest, TheHandlerLetsTheCallerGoOnAfterSuccessAndAfterDamage) {
  using SQLite3::Result;
  fill();
  for (const Result result : {Result::OK, Result::Row, Result::Done}) {
    EXPECT_TRUE(db.ErrorHandler().HandleError(result, "Notes.Read")) << ToString(result);
  }
  // A result without special treatment is logged and gives false.
  EXPECT_FALSE(db.ErrorHandler().HandleError(Result::Busy, "Notes.Read"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Notes.Read - Unhandled SQLite3 error 5 (")));

  // Corruption also gives true, so the caller goes on without an error of its own, but by then the
  // connection is closed, the file deleted and the application told to quit.
  EXPECT_TRUE(db.ErrorHandler().HandleError(Result::Corrupt, "Notes.Read"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("DB NotesDB corrupt, forcing restart"));
  EXPECT_FALSE(db.Initialized());
  EXPECT_FALSE(std::filesystem::exists(config.path));
  EXPECT_TRUE(runtime::Application::HasQuit());
}

TEST_F(CoreDBTest, WorksInMemoryWhenNoFileCanBeWritten) {
  // A folder that is not empty stands where the file belongs, so it can neither be opened as a
  // database nor removed as an empty folder could.
  std::filesystem::create_directories(std::filesystem::path(config.path) / "in the way");
  fill();
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  EXPECT_THAT(keys(), SizeIs(2));
}

TEST_F(CoreDBTest, StartsFromAPrebuiltCopyUntilItsVersionChanges) {
  fill();
  db.Close();
  TestPeer peer;
  peer.Answer("/notes.db", {.body = runtime::ReadFile(config.path)});

  // The filled file becomes the source and the database gets a new path, so that source and copy
  // are different files.
  const std::string prebuiltFile = std::exchange(config.path, folder.Path() / "Copy.db");
  for (const std::string& source : {prebuiltFile, peer.Url("/notes.db")}) {
    config.prebuiltPath = source;
    // A changed version makes the next opening take the copy again; in the second round this
    // brings back the note deleted in the first. With the version unchanged, the deletion survives
    // the restart.
    config.prebuiltVersion += "next";
    EXPECT_THAT(keysAfterRestart(), ElementsAre("note", "score")) << source;
    Query(db, "DELETE FROM Notes");
    EXPECT_THAT(keysAfterRestart(), ElementsAre("score")) << source;
  }

  db.CloseAndDelete();
  // When the copy cannot be fetched, the database starts empty.
  config.prebuiltPath = peer.Url("/missing.db");
  EXPECT_THAT(keysAfterRestart(), IsEmpty());
}

TEST_F(CoreDBTest, TransactionsDoNotNestAndEndWithTheConnection) {
  device->PlayPhone();
  fill();
  EXPECT_EQ(db.GetPragma("locking_mode"), "exclusive");
  EXPECT_THAT([&] { db.EndTransaction(); },
              ThrowsMessage<InvalidOperationException>(StrEq("DB is not in a transaction")));
  EXPECT_TRUE(db.BeginTransaction());
  // A second begin reports false and leaves the first transaction in place.
  EXPECT_FALSE(db.BeginTransaction());

  db.Close();
  EXPECT_THROW(db.Vacuum(), InvalidOperationException);
  Open(db);
  // The transaction left open at Close ended with its connection, so a new one can begin.
  EXPECT_TRUE(db.BeginTransaction());
}

// As when the app is killed while it writes: what did not fit in the cache is on disk already.
TEST_F(CoreDBTest, AWriteCutShortLeavesTheFileWholeAndAsItWas) {
  // Begins a transaction and leaves it open, so the caller decides whether it is committed.
  const auto write = [this](const std::string& value) {
    db.BeginTransaction();
    for (int row = 0; row < 300; ++row) {
      Query(db, fmt::format("INSERT OR REPLACE INTO Notes VALUES ('{}', '{}')", row, value));
    }
  };
  fill();
  write(std::string(1000, 'a'));
  db.EndTransaction();
  // Ten pages cannot hold 300 rows of 900 characters, about 270,000 in all, so part of the second
  // write reaches the file before any commit.
  db.ExecutePragma("cache_size", "10");
  write(std::string(900, 'b'));
  // Closing without EndTransaction stands for the kill; the next opening must find the
  // 1000-character rows and no trace of the others.
  db.Close();

  Open(db);
  EXPECT_TRUE(db.IntegrityCheck());
  EXPECT_THAT(Query(db, "SELECT DISTINCT value FROM Notes WHERE key != 'note'"),
              ElementsAre(std::string(1000, 'a')));
}

TEST_F(CoreDBTest, FreesMemoryAfterAWarningOnlyWhileOpen) {
  // Notes the prefix of each result instead of acting on it, and returns true so that the caller
  // goes on.
  struct Recorder : localization::DefaultLocalizationErrorHandler {
    using DefaultLocalizationErrorHandler::DefaultLocalizationErrorHandler;
    bool HandleError(SQLite3::Result, std::string_view prefix) override {
      prefixes.emplace_back(prefix);
      return true;
    }
    std::vector<std::string> prefixes;
  };
  auto& watchdog = SpawnService<MemoryWatchdog>();
  fill();
  // The restart checks that Close drops its listener: one left over from the first connection
  // would record the single warning twice.
  keysAfterRestart();
  const auto recorder = std::make_shared<Recorder>(db);
  db.SetErrorHandler(recorder);

  watchdog.OnMemoryWarningResolution.Invoke();
  EXPECT_THAT(recorder->prefixes, ElementsAre("CoreDB.FreeMemory"));
  db.Close();
  EXPECT_EQ(watchdog.OnMemoryWarningResolution.ListenerCount(), 0);
}

}  // namespace
