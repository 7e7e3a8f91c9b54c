/*
 * Holds an account's data behind read-only accessors, so that changes made through this class pass
 * through methods that also move the version. Attribute lookups go to a read-only view of the
 * shared attributes, and a reader can compare versions instead of contents.
 */
#pragma once

#include <memory>
#include <string>

#include "serialization/attributes/attribute_data_component.h"
#include "serialization/messages/authentication.h"

namespace hfi::core::account {

/// An account's id, user name and attributes. A clone shares the attributes. Every change moves the version.
class AccountComponent : public data::composition::AttributeDataComponent {
 public:
  explicit AccountComponent(const SerializableAccount& account);
  // The attributes are held, not copied, and must not be null, as lookups and updates dereference
  // them.
  AccountComponent(::AccountID accountID, std::shared_ptr<Tessel::attributes::MutableAttributes> attributes,
                   std::string username);

  // Inside the class, `AccountID` names this method, so the type needs its leading colons.
  const ::AccountID& AccountID() const { return accountID; }
  const std::string& Username() const { return username; }
  Tessel::attributes::ReadOnlyAttributes Attributes() const { return attributes->AsReadOnly(); }
  std::uint64_t Version() const override { return version; }

  using IHasAttributes::GetAttribute;
  std::shared_ptr<Tessel::attributes::IAttribute> GetAttribute(int key) const override {
    return Attributes().GetAttribute(key);
  }
  std::shared_ptr<Tessel::attributes::IAttribute> GetUntypedAttribute(
      const Tessel::attributes::IAttributeDefinition& definition) const override {
    return Attributes().GetUntypedAttribute(definition);
  }
  Tessel::attributes::AttributeList All() const override { return Attributes().All(); }

  void UpdateUsername(std::string name);
  void UpdateWith(const Tessel::attributes::AttributeList& newAttributes);
  void Remove(int key);
  void Remove(const Tessel::attributes::IAttributeDefinition& definition) { Remove(definition.Key()); }

 private:
  void markDirty() { ++version; }

  ::AccountID accountID;
  std::shared_ptr<Tessel::attributes::MutableAttributes> attributes;
  std::string username;
  // Belongs to this object alone: a change made through a copy that shares the attributes does not
  // move it.
  std::uint64_t version = 1;
};

}  // namespace hfi::core::account
