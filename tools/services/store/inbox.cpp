#include "services/store/inbox.h"

#include "services/store/stamps.h"

namespace services {

Inbox::Inbox(Database& database) : database(database) {
  database.Script(R"(
    CREATE TABLE IF NOT EXISTS notifications (
      id TEXT PRIMARY KEY,
      account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
      payload TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS notifications_by_account ON notifications (account);
  )");
}

std::string Inbox::Post(const std::string& accountId, const std::string& name, const Json& value) {
  std::string id = NewGuid();
  database.Run("INSERT INTO notifications SELECT ?, id, ? FROM accounts WHERE id = ?",
               {id, ToText({{"name", name}, {"value", value}}), accountId});
  return id;
}

Json Inbox::Pending(const std::string& accountId) const {
  Json pending = Json::array();
  for (const auto& row : database.Query(
           "SELECT id, payload FROM notifications WHERE account = ? ORDER BY rowid", {accountId})) {
    pending.push_back(
        {{"notificationID", row.Text(0)}, {"payload", row.Text(1)}, {"notificationType", "Normal"}});
  }
  return pending;
}

void Inbox::Acknowledge(const std::string& accountId, const std::string& notificationId) {
  database.Run("DELETE FROM notifications WHERE account = ? AND id = ?", {accountId, notificationId});
}

void Inbox::AcknowledgeAll(const std::string& accountId) {
  database.Run("DELETE FROM notifications WHERE account = ?", {accountId});
}

}  // namespace services
