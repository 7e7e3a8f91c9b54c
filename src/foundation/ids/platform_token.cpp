#include "foundation/ids/platform_token.h"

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

}  // namespace hfi::core::platform::authentication
