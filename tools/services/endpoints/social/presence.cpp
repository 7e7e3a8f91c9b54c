/*
 * Sends frames to platform sessions and finds the sessions of an account, which are filed under
 * its id.
 */
#include "services/endpoints/social/presence.h"

namespace services::social {

void Session::Send(const std::string& type, const Json& body) const {
  socket->Send(ToText({{"c", type}, {"v", body}}));
}

void Presence::Remove(const Session& session) {
  // Compared by address, since an id may stand for several sessions; one that was never added
  // changes nothing.
  std::erase_if(sessions, [&](const auto& entry) { return entry.second.get() == &session; });
}

std::vector<std::shared_ptr<Session>> Presence::SessionsOf(const std::string& accountId) const {
  std::vector<std::shared_ptr<Session>> found;
  for (auto [entry, end] = sessions.equal_range(accountId); entry != end; ++entry) {
    found.push_back(entry->second);
  }
  return found;
}

void Presence::Send(const std::string& accountId, const std::string& type, const Json& body) const {
  // Walks the copy that SessionsOf returns, so the loop does not depend on the map staying
  // unchanged. An offline account gets nothing.
  for (const auto& session : SessionsOf(accountId)) {
    session->Send(type, body);
  }
}

}  // namespace services::social
