#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace services {

/// The one SQLite file that all services share, readable by its owner only. Each service creates its own
/// tables; a column that `REFERENCES accounts ON DELETE CASCADE` goes with its account. Failures throw.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string>;
  /// For the statement's question marks, in order.
  using Values = std::vector<Value>;

  /// One row of a result. A NULL reads as an empty text.
  struct Row {
    const std::string& Text(std::size_t column) const { return std::get<std::string>(values.at(column)); }
    std::int64_t Number(std::size_t column) const { return std::get<std::int64_t>(values.at(column)); }

    Values values;
  };

  explicit Database(const std::filesystem::path& file);

  /// Any number of statements, without values.
  void Script(const char* sql);
  std::vector<Row> Query(const char* sql, const Values& values = {});
  /// Returns how many rows it changed.
  int Run(const char* sql, const Values& values = {});
  /// Keeps all of what `work` does or, when it throws, none. Transactions may nest.
  void Transaction(const std::function<void()>& work);

 private:
  void require(bool succeeded) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace services
