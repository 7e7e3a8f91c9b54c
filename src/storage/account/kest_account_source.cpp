/*
 * Keeps the `AccountProvider` in step with the session: connecting signs in the account from the
 * authentication result, and later messages change its attributes. Both `remove` and the update
 * handler first ask `addressee` for the account, which checks that the message is meant for it.
 */
#include "storage/account/kest_account_source.h"

#include "serialization/session/session_provider.h"

namespace hfi::core::account {

using session::SessionProvider;

KestAccountSource::KestAccountSource(AccountProvider& accountProvider, SessionProvider& session)
    : KestSource(session), accountProvider(accountProvider) {
  session.AddListener<SessionProvider::Connected>(this, &KestAccountSource::onConnected);
  session.AddListener<SessionProvider::Disconnected>(this, &KestAccountSource::onDisconnected);
  session.AddListener<AccountPropertiesUpdated>(this, &KestAccountSource::onAccountPropertiesUpdated);
  session.AddListener<AccountPropertyRemoved>(this, &KestAccountSource::onAccountPropertyRemoved);
  session.AddListener<AccountPropertyRemoved2>(this, &KestAccountSource::onAccountPropertyRemoved2);
  // The session may have connected before these listeners were added, so its account is taken over
  // here.
  if (session.Initialized()) onConnected();
}

void KestAccountSource::onConnected() {
  const auto result = sessionProvider->Session().Authentication();
  if (!result || !result->success || !result->success->account) {
    throw InvalidOperationException("The session has no authenticated account.");
  }
  accountProvider->Initialize(*result->success->account);
}

void KestAccountSource::onAccountPropertiesUpdated(const AccountPropertiesUpdated& message) {
  const auto account = addressee(message.accountID, "onAccountPropertiesUpdated");
  if (account && message.attributes) account->UpdateWith(message.attributes->All());
}

void KestAccountSource::onAccountPropertyRemoved(const AccountPropertyRemoved& message) {
  if (!message.attribute) throw ArgumentException("Attribute is null.");
  // `Name` gives the integer key under which the account removes the attribute.
  remove(message.accountID, message.attribute->Name());
}

void KestAccountSource::remove(const std::optional<AccountID>& accountID, int key) {
  if (const auto account = addressee(accountID, "onAccountPropertyRemoved")) account->Remove(key);
}

std::shared_ptr<AccountComponent> KestAccountSource::addressee(const std::optional<AccountID>& accountID,
                                                               const std::string& handler) const {
  // Must come first, as `Account` throws when nobody is signed in. A message that arrives that
  // early is dropped with a warning, not treated as an error.
  if (!accountProvider->Initialized()) {
    Log::Warning(handler + ": AccountProvider not initialized.");
    return nullptr;
  }
  // A message without an id fails here too, since an empty optional is unequal to any value.
  if (accountID != accountProvider->Account()->AccountID())
    throw ArgumentException("AccountID does not match.");
  return accountProvider->Account();
}

}  // namespace hfi::core::account
