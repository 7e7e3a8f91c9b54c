/*
 * Looks the account up afresh on each call; a missing provider, one not yet initialized and one
 * without an account all give an empty result.
 */
#pragma once

#include "storage/account/account_provider.h"

namespace online {

/// Null while nobody is signed in.
inline std::shared_ptr<hfi::core::account::AccountComponent> SignedInAccount() {
  const auto provider = Finder::TryFind<hfi::core::account::AccountProvider>();
  return provider && provider->Initialized() ? provider->Account() : nullptr;
}

inline std::optional<AccountID> SignedInAccountID() {
  const auto account = SignedInAccount();
  return account ? std::optional(account->AccountID()) : std::nullopt;
}

}  // namespace online
