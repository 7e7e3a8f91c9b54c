/*
 * Answers questions about a login token from its optional parts, and names the members that pass
 * through JSON. Screen names are looked up among the client attributes on each call, so nothing is
 * cached.
 */
#include "foundation/ids/platform_token.h"

#include "runtime/json/members.h"

void hfi::core::platform::data::PlatformAttributes::Describe(runtime::MemberList& members) {
  members.Add("client", clientAttributes);
}

namespace hfi::core::platform::authentication {
namespace {

std::string clientAttribute(const PlatformToken& token, const std::string& key) {
  const runtime::JsonValue* value = token.ClientAttribute(key);
  // A missing key and a JSON null both come out as empty text.
  if (value == nullptr || value->is_null()) return {};
  // Strings lose their quotes; other values keep their JSON spelling, so the number 1234 becomes
  // "1234".
  return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

const runtime::JsonValue* PlatformToken::ClientAttribute(const std::string& key) const {
  if (!attributes || !attributes->clientAttributes) return nullptr;
  const auto found = attributes->clientAttributes->find(key);
  return found == attributes->clientAttributes->end() ? nullptr : &found->second;
}

std::string PlatformToken::AccountID() const { return accountID.value_or(""); }

// Ann with the id 1234 gives "Ann+1234", and a token without either attribute gives just "+". The
// login name in `username` plays no part.
std::string PlatformToken::Username() const {
  return ScreenName() + "+" + clientAttribute(*this, "ScreenNameID");
}

std::string PlatformToken::ScreenName() const { return clientAttribute(*this, "ScreenName"); }

void PlatformToken::Describe(runtime::MemberList& members) {
  members.Add("accountID", accountID)
      .Add("username", username)
      .Add("timestamp", timestamp)
      .Add("ipAddress", ipAddress)
      .Add("attributes", attributes)
      .Add("signature", signature);
}

}  // namespace hfi::core::platform::authentication
