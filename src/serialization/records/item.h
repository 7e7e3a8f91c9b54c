/*
 * Describes an owned item together with the id type that identifies it. ItemID passes itself to
 * IDKind as a template argument, which makes it a distinct type from ids built on the same base
 * for other things.
 */
#pragma once

#include "serialization/attributes/attributes.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::commerce {

/// One owned copy of an archetype.
struct ItemID : Tessel::utils::ids::IDKind<ItemID> {
  using IDKind::IDKind;
};

}  // namespace hfi::core::commerce

namespace hfi::core::collection {

/// One thing that an account owns.
struct Item {
  std::optional<commerce::ItemID> itemID;
  std::optional<AccountID> ownerID;
  std::optional<ArchetypeID> archetypeID;
  std::optional<runtime::Guid> lockID;
  // This and isTradable are not optional, so an item that was never given them reads as 0 and
  // false, with no sign that they were missing.
  std::int64_t created = 0;
  bool isTradable = false;
  std::optional<std::string> name;
  std::optional<runtime::Guid> invoiceID;
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;

  std::string ToString() const;

  void Describe(MemberList& members) {
    members.Add("itemID", itemID)
        .Add("ownerID", ownerID)
        .Add("archetypeID", archetypeID)
        .Add("lockID", lockID)
        .Add("created", created)
        .Add("isTradable", isTradable)
        .Add("name", name)
        .Add("invoiceID", invoiceID)
        .Add("attributes", attributes);
  }
};

}  // namespace hfi::core::collection
