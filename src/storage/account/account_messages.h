#pragma once

#include <optional>

#include "runtime/json/wire_types.h"
#include "serialization/attributes/serializable_attributes.h"
#include "serialization/wire_vocabulary.h"

/// Changed and added attributes of the signed-in account.
struct AccountPropertiesUpdated : NetworkMessageEvent {
  std::optional<AccountID> accountID;
  std::optional<Tessel::attributes::SerializableAttributes> attributes;

  void Describe(MemberList& members) override {
    members.Add("accountID", accountID).Add("attributes", attributes);
  }
};

/// Names the removed attribute in its wire form.
struct AccountPropertyRemoved : NetworkMessageEvent {
  std::optional<AccountID> accountID;
  std::shared_ptr<Tessel::attributes::IAttribute> attribute;

  void Describe(MemberList& members) override {
    members.Add("accountID", accountID).Add("attribute", attribute);
  }
};

/// Names the removed attribute by its key.
struct AccountPropertyRemoved2 : NetworkMessageEvent {
  std::optional<AccountID> accountID;
  int attribute = 0;

  void Describe(MemberList& members) override {
    members.Add("accountID", accountID).Add("attribute", attribute);
  }
};

/// The client's whole settings map; the server answers with `AccountPropertiesUpdated`.
struct SetAccountSettings : NetworkMessageEvent {
  std::optional<runtime::OrderedMap<int, int>> settings;

  void Describe(MemberList& members) override { members.Add("settings", settings); }
};

inline void RegisterAccountMessages() {
  runtime::RegisterWireTypes<AccountPropertiesUpdated, AccountPropertyRemoved, AccountPropertyRemoved2,
                             SetAccountSettings>();
}
