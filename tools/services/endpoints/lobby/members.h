#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/server/socket.h"
#include "services/store/accounts.h"

namespace services::lobby {

/// A registered lobby connection. An account may hold several.
struct Member {
  void Send(const std::string& name, const Json& value) const;
  /// The hub's connections hear of every title, and a title's own app of that title.
  bool Follows(const std::string& title) const { return client == "ldg" || client == title; }

  std::shared_ptr<Socket> socket;
  Account account;
  /// The client code that ends the socket's address, in lower case.
  std::string client;
};

/// Who is in the lobby, and which part of it answers which message.
class Members {
 public:
  /// Gets the message's value. A JSON exception means that the message was malformed, and drops it.
  using Handler = std::function<void(const Member&, const Json& value)>;

  void On(const std::string& name, Handler handler) { handlers[name] = std::move(handler); }
  /// Unknown messages are dropped.
  void Dispatch(const Member& member, const std::string& name, const Json& value) const;

  void Add(std::shared_ptr<const Member> member) { members.push_back(std::move(member)); }
  void Remove(const Member& member);
  const std::vector<std::shared_ptr<const Member>>& All() const { return members; }
  bool IsPresent(const std::string& accountId) const;

  /// Called when an account's last connection has gone.
  std::function<void(const Account&)> onAbsent;

 private:
  std::vector<std::shared_ptr<const Member>> members;
  std::map<std::string, Handler> handlers;
};

/// Empty for a member that is missing or null.
std::string TextOf(const Json& object, const char* key);
/// Client codes are compared in lower case.
std::string ToLower(std::string text);

}  // namespace services::lobby
