#include "services/store/friends.h"

#include "services/store/stamps.h"

namespace services {
namespace {

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS relations (
    source TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    target TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    created INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    UNIQUE (source, kind, target));
  CREATE INDEX IF NOT EXISTS relations_by_target ON relations (target, kind);
)";

constexpr const char* kSelectOne = "SELECT * FROM relations WHERE source = ? AND kind = ? AND target = ?";

std::int64_t Kind(Relation relation) { return static_cast<std::int64_t>(relation); }

std::vector<Friends::Link> Links(const std::vector<Database::Row>& rows) {
  std::vector<Friends::Link> links;
  links.reserve(rows.size());
  for (const Database::Row& row : rows) {
    links.push_back({row.Text(0), row.Text(1), row.Number(2)});
  }
  return links;
}

}  // namespace

Friends::Friends(Database& database) : database(database) { database.Script(kSchema); }

bool Friends::Has(const std::string& from, Relation relation, const std::string& to) const {
  return !database.Query(kSelectOne, {from, Kind(relation), to}).empty();
}

std::vector<Friends::Link> Friends::From(const std::string& account, Relation relation) const {
  return Links(database.Query("SELECT * FROM relations WHERE source = ? AND kind = ? ORDER BY rowid",
                              {account, Kind(relation)}));
}

std::vector<Friends::Link> Friends::To(const std::string& account, Relation relation) const {
  return Links(database.Query("SELECT * FROM relations WHERE target = ? AND kind = ? ORDER BY rowid",
                              {account, Kind(relation)}));
}

Friends::Link Friends::Add(const std::string& from, Relation relation, const std::string& to) {
  database.Run("INSERT OR IGNORE INTO relations VALUES (?, ?, ?, ?)", {from, to, Now(), Kind(relation)});
  return Links(database.Query(kSelectOne, {from, Kind(relation), to})).at(0);
}

bool Friends::Remove(const std::string& from, Relation relation, const std::string& to) {
  return database.Run("DELETE FROM relations WHERE source = ? AND kind = ? AND target = ?",
                      {from, Kind(relation), to}) > 0;
}

std::int64_t Friends::Befriend(const std::string& one, const std::string& other) {
  std::int64_t since = 0;
  database.Transaction([&] {
    Remove(one, Relation::Invited, other);
    Remove(other, Relation::Invited, one);
    since = Add(one, Relation::Friend, other).created;
    Add(other, Relation::Friend, one);
  });
  return since;
}

bool Friends::Unfriend(const std::string& one, const std::string& other) {
  return database.Run(
             "DELETE FROM relations WHERE kind = ? AND (source, target) IN (VALUES (?2, ?3), (?3, ?2))",
             {Kind(Relation::Friend), one, other}) > 0;
}

}  // namespace services
