#include "services/store/database.h"

#include <sqlite3.h>

#include <fstream>
#include <stdexcept>

namespace services {
namespace {

int Bind(sqlite3_stmt* statement, int position, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, position, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_int64(statement, position, std::get<std::int64_t>(value));
}

Database::Value ReadColumn(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
    return std::int64_t{sqlite3_column_int64(statement, column)};
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string() : std::string(text, text + sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
  // SQLite gives its side files the permissions of this one.
  std::ofstream(file, std::ios::app).close();
  using std::filesystem::perms;
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);

  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  require(result == SQLITE_OK);
  Script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;");
}

void Database::Script(const char* sql) {
  require(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::Query(const char* sql, const Values& values) {
  sqlite3_stmt* statement = nullptr;
  require(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  for (int position = 1; const Value& value : values) {
    require(Bind(statement, position++, value) == SQLITE_OK);
  }

  std::vector<Row> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      row.values.push_back(ReadColumn(statement, column));
    }
  }
  require(result == SQLITE_DONE);
  return rows;
}

int Database::Run(const char* sql, const Values& values) {
  Query(sql, values);
  return sqlite3_changes(connection.get());
}

void Database::Transaction(const std::function<void()>& work) {
  Script("SAVEPOINT work");
  try {
    work();
  } catch (...) {
    Script("ROLLBACK TO work; RELEASE work");
    throw;
  }
  Script("RELEASE work");
}

void Database::require(bool succeeded) const {
  if (!succeeded) {
    throw std::runtime_error(std::string("The database failed: ") + sqlite3_errmsg(connection.get()));
  }
}

}  // namespace services
