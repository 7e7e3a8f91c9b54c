#pragma once

#include <string>

#include "services/server/message.h"
#include "services/store/database.h"

namespace services {

/// The notifications that wait for each player until they are acknowledged.
class Inbox {
 public:
  explicit Inbox(Database& database);

  /// Leaves the message {"name", "value"} for a player, if the account exists. Gives the notification's id.
  std::string Post(const std::string& accountId, const std::string& name, const Json& value);
  /// The oldest first, as they go on the wire.
  Json Pending(const std::string& accountId) const;

  void Acknowledge(const std::string& accountId, const std::string& notificationId);
  void AcknowledgeAll(const std::string& accountId);

 private:
  Database& database;
};

}  // namespace services
