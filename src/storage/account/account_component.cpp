/*
 * Builds an account from its serialized form and applies later changes, moving the version so that
 * readers can tell that something changed.
 */
#include "storage/account/account_component.h"

namespace hfi::core::account {

using Tessel::attributes::MutableAttributes;

AccountComponent::AccountComponent(const SerializableAccount& account)
    : AccountComponent(account.accountID.value_or(::AccountID::Empty()),
                       std::make_shared<MutableAttributes>(), account.username.value_or("")) {
  // Written to the attributes directly, so a new account still has its first version.
  if (account.attributes) attributes->UpdateWith(account.attributes->All());
}

AccountComponent::AccountComponent(::AccountID accountID, std::shared_ptr<MutableAttributes> attributes,
                                   std::string username)
    : accountID(accountID), attributes(std::move(attributes)), username(std::move(username)) {}

void AccountComponent::UpdateUsername(std::string name) {
  // An unchanged name keeps the version; the attribute changes below move it even if they alter
  // nothing.
  if (name == username) return;
  username = std::move(name);
  markDirty();
}

void AccountComponent::UpdateWith(const Tessel::attributes::AttributeList& newAttributes) {
  attributes->UpdateWith(newAttributes);
  markDirty();
}

void AccountComponent::Remove(int key) {
  attributes->ClearAttribute(key);
  markDirty();
}

}  // namespace hfi::core::account
