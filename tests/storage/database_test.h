/*
 * Gives database tests a file named Test.db in the fixture's folder, opened with an exclusive
 * lock, and helpers that read rows as strings, refuse one insert or spoil a table on disk. A test
 * opens the database, changes or damages it, and after damage opens it again, because Damage
 * leaves it closed.
 */
#pragma once

#include <fstream>

#include "storage/sqlite/core_db.h"
#include "support/runtime_test.h"

struct TestDatabaseConfig : hfi::core::sqlite::IDatabaseConfig {
  int SchemaVersion() const override { return schemaVersion; }
  std::string DbPath() const override { return path; }
  std::string PrebuiltPath() const override { return prebuiltPath; }
  std::string PrebuiltVersion() const override { return prebuiltVersion; }

  std::string path;
  int schemaVersion = 3;
  std::string prebuiltPath;
  std::string prebuiltVersion;
};

/// A database file in the test's folder, and ways to make it fail.
class DatabaseTest : public RuntimeTest {
 protected:
  using CoreDB = hfi::core::sqlite::CoreDB;

  DatabaseTest() { config.path = folder.Path() / "Test.db"; }

  void Open(CoreDB& db) const { db.Init(config, hfi::core::sqlite::Locking::Exclusive); }

  static std::vector<std::string> Query(const CoreDB& db, const std::string& statement) {
    std::vector<std::string> rows;
    db.GetCommand(statement).ExecuteQuery(rows);
    return rows;
  }

  // The trigger's name is fixed, so a database can hold one such refusal at a time.
  static void RefuseKey(const CoreDB& db, const std::string& table, const std::string& key) {
    Query(db, fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON {} WHEN NEW.key = '{}' "
                          "BEGIN SELECT RAISE(FAIL, 'refused'); END",
                          table, key));
  }

  /// Closes the database and overwrites the first page of one of its tables.
  void Damage(CoreDB& db, const std::string& table) const {
    // Both numbers come through the connection, so they have to be read before Close.
    const int pageSize = std::stoi(*db.GetPragma("page_size"));
    const int page =
        std::stoi(Query(db, "SELECT rootpage FROM sqlite_master WHERE name='" + table + "'").at(0));
    db.Close();
    std::fstream file(config.path, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1: root page 3 with pages of 4096 bytes starts at byte 8192.
    file.seekp((page - 1) * pageSize) << std::string(pageSize, '\xAB');
  }

  TestDatabaseConfig config;
};
