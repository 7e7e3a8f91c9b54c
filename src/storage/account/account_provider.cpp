/*
 * Signs accounts in and out: `Initialize` has the factory build the account, stores it and then
 * marks the provider initialized, which opens `Account` to readers. `Clear` undoes both.
 */
#include "storage/account/account_provider.h"

#include "serialization/attributes/rq_attributes.h"
#include "storage/settings/server/server_settings_data.h"

namespace hfi::core::account {

std::shared_ptr<AccountComponent> AmberAccountProvider::Create(const SerializableAccount& account) {
  const auto composition = std::make_shared<DataComposition>();
  const auto component = composition->Emplace<AccountComponent>(account);
  // Built from the component's `AccountSettings` attribute, so the component must come first.
  composition->Emplace<settings::serverSettings::ServerSettingsData>(
      component->GetAttribute(Tessel::RQAttributes::AccountSettings));
  // Points at the component, but owns the composition, which owns the component.
  return {composition, component.get()};
}

const std::shared_ptr<AccountComponent>& AccountProvider::Account() const {
  if (!Initialized()) throw InvalidOperationException("No account is signed in.");
  return account;
}

void AccountProvider::SetAccount(std::shared_ptr<AccountComponent> value) {
  account = std::move(value);
  markDirty();
}

void AccountProvider::Initialize(const SerializableAccount& signedIn) {
  // If the factory throws, the previous account stays. The account is stored before the flag is
  // set, so a first sign-in does not show as initialized without one.
  SetAccount(factory->Create(signedIn));
  SetInitialized(true);
}

void AccountProvider::Clear() {
  SetAccount(nullptr);
  SetInitialized(false);
}

void AccountProvider::Request() {
  if (source) source->Request();
}

}  // namespace hfi::core::account
