#pragma once

#include "serialization/session/kest_source.h"
#include "storage/account/account_messages.h"
#include "storage/account/account_provider.h"

namespace hfi::core::account {

/// Keeps the account provider in step with a session: signed in while it lasts, and updated by its messages.
class KestAccountSource : public data::KestSource, public IAccountSource {
 public:
  KestAccountSource(AccountProvider& accountProvider, session::SessionProvider& session);

  void Initialize() override {}
  void Request() override {}

 private:
  void onConnected();
  void onDisconnected() { accountProvider->Clear(); }
  void onAccountPropertiesUpdated(const AccountPropertiesUpdated& message);
  void onAccountPropertyRemoved(const AccountPropertyRemoved& message);
  void onAccountPropertyRemoved2(const AccountPropertyRemoved2& message) {
    remove(message.accountID, message.attribute);
  }

  void remove(const std::optional<AccountID>& accountID, int key);
  /// The account that a message is about; null, after a warning, when nobody is signed in.
  std::shared_ptr<AccountComponent> addressee(const std::optional<AccountID>& accountID,
                                              const std::string& handler) const;

  Ref<AccountProvider> accountProvider;
};

}  // namespace hfi::core::account
