#include "lobby/vocabulary.h"

#include "runtime/core/unicode.h"
#include "storage/account/account_provider.h"

namespace lobby {

std::optional<AccountID> LocalAccountID() {
  const auto provider = Finder::TryFind<hfi::core::account::AccountProvider>();
  if (!provider || !provider->Initialized()) return std::nullopt;
  return provider->Account()->AccountID();
}

bool IsLocalAccount(const std::optional<AccountID>& account) {
  return account && account == LocalAccountID();
}

std::string ClientCode(const std::optional<std::string>& game) {
  return runtime::unicode::ToLower(game.value_or(""));
}

}  // namespace lobby
