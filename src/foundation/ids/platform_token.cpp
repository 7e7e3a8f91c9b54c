#include "foundation/ids/platform_token.h"

#include "runtime/json/members.h"

void hfi::core::platform::data::PlatformAttributes::Describe(runtime::MemberList& members) {
  members.Add("client", clientAttributes);
}

namespace hfi::core::platform::authentication {
namespace {

std::string clientAttribute(const PlatformToken& token, const std::string& key) {
  if (!token.attributes || !token.attributes->clientAttributes) return {};
  const auto& values = *token.attributes->clientAttributes;
  const auto found = values.find(key);
  if (found == values.end() || found->second.is_null()) return {};
  return found->second.is_string() ? found->second.get<std::string>() : found->second.dump();
}

}  // namespace

std::string PlatformToken::AccountID() const { return accountID.value_or(""); }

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
