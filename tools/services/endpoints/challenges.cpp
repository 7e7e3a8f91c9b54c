/*
 * Stores challenge progress and a level for each pair of account and client. A report overwrites
 * the level but adds to the progress, and a read returns the two together.
 */
#include "services/endpoints/endpoints.h"

namespace services {
namespace {

constexpr const char* kPath = "/prod/challenge/v1/progress";

constexpr const char* kSchema = R"(
  CREATE TABLE IF NOT EXISTS challenge_levels (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    client TEXT NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (account, client));
  CREATE TABLE IF NOT EXISTS challenge_progress (
    account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
    client TEXT NOT NULL,
    challenge INTEGER NOT NULL,
    progress INTEGER NOT NULL,
    PRIMARY KEY (account, client, challenge));
)";

Response GetProgress(const Host& host, const Request& request) {
  const Database::Values owner{host.accounts.Require(request).id, request.Query("client").value_or("")};
  const auto level =
      host.database.Query("SELECT level FROM challenge_levels WHERE account = ? AND client = ?", owner);
  // A report writes the level even if it lists no progress, so a missing level row means that
  // nothing is stored for this client.
  if (level.empty()) return {.status = 204};
  Json progress = Json::array();
  for (const auto& row : host.database.Query(
           "SELECT challenge, progress FROM challenge_progress WHERE account = ? AND client = ?", owner)) {
    progress.push_back({{"key", row.Number(0)}, {"value", row.Number(1)}});
  }
  return JsonResponse({{"progress", progress}, {"level", level.front().Number(0)}});
}

/// Each value is a gain; 0 starts that challenge afresh.
Response AddProgress(const Host& host, const Request& request) {
  const std::string account = host.accounts.Require(request).id;
  const std::string client = request.Query("client").value_or("");
  const Json report = ParseJson(request.body).at("value");
  // One transaction, so that a bad entry late in the list does not leave the level and the earlier
  // gains stored.
  host.database.Transaction([&] {
    host.database.Run("REPLACE INTO challenge_levels VALUES (?, ?, ?)",
                      {account, client, report.at("level").get<int>()});
    for (const Json& entry : report.at("progress")) {
      const int gain = entry.at("value");
      if (gain < 0) throw HttpError(400, "Progress cannot be negative.");
      // A first report inserts the gain itself, and later ones add to it. With 5 stored, a gain of
      // 3 gives 8 and a gain of 0 gives 0. The sum stops at 2147483647, the largest signed 32-bit
      // integer.
      host.database.Run(
          "INSERT INTO challenge_progress VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE "
          "SET progress = iif(excluded.progress = 0, 0, min(progress + excluded.progress, 2147483647))",
          {account, client, entry.at("key").get<int>(), gain});
    }
  });
  return {};
}

}  // namespace

void AddChallenges(const Host& host) {
  host.database.Script(kSchema);
  host.routes.Get(kPath, std::bind_front(GetProgress, host));
  host.routes.Post(kPath, std::bind_front(AddProgress, host));
}

}  // namespace services
