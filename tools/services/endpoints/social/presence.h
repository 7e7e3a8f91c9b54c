#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/server/socket.h"
#include "services/store/accounts.h"

namespace services::social {

/// One platform socket whose token was accepted.
struct Session {
  /// Sends the frame {"c": type, "v": body}.
  void Send(const std::string& type, const Json& body) const;

  std::shared_ptr<Socket> socket;
  Account account = {};
  /// The code of the app at the other end.
  std::string client = {};
  std::optional<std::string> status = {};
};

/// Who is online. An account may have several sessions, in several apps or on several devices.
class Presence {
 public:
  void Add(const std::shared_ptr<Session>& session) { sessions.emplace(session->account.id, session); }
  void Remove(const Session& session);

  bool IsOnline(const std::string& accountId) const { return sessions.contains(accountId); }
  std::vector<std::shared_ptr<Session>> SessionsOf(const std::string& accountId) const;
  /// To each of the account's sessions.
  void Send(const std::string& accountId, const std::string& type, const Json& body) const;

 private:
  std::multimap<std::string, std::shared_ptr<Session>> sessions;
};

}  // namespace services::social
