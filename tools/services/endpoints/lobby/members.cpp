/*
 * Keeps the list of lobby connections and passes a named message to the handler registered for it.
 * Presence is derived from that list: an account counts as present while one connection carries
 * its id.
 */
#include "services/endpoints/lobby/members.h"

#include <algorithm>
#include <cctype>

namespace services::lobby {

void Member::Send(const std::string& name, const Json& value) const {
  socket->Send(ToText({{"name", name}, {"value", value}}));
}

void Members::Dispatch(const Member& member, const std::string& name, const Json& value) const {
  if (const auto handler = handlers.find(name); handler != handlers.end()) {
    handler->second(member, value);
  }
}

void Members::Remove(const Member& member) {
  // Compared by address, since several members may share an account id. The caller must hold its
  // own reference, because the account is read after the erase.
  std::erase_if(members, [&](const auto& each) { return each.get() == &member; });
  if (!IsPresent(member.account.id) && onAbsent) {
    onAbsent(member.account);
  }
}

bool Members::IsPresent(const std::string& accountId) const {
  return std::ranges::any_of(members, [&](const auto& member) { return member->account.id == accountId; });
}

std::string TextOf(const Json& object, const char* key) {
  const auto member = object.find(key);
  return member == object.end() || member->is_null() ? "" : member->get<std::string>();
}

std::string ToLower(std::string text) {
  // Taken as unsigned char, since std::tolower is undefined for negative values.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

}  // namespace services::lobby
