/*
 * Holds archetype data in two shapes. Archetype is the record that describes itself for the wire,
 * with both members optional. ArchetypeComponent is the live form: it keeps a mutable attribute
 * set behind a shared pointer, changes it in place and serves reads from it.
 */
#pragma once

#include "serialization/attributes/attribute_data_component.h"
#include "serialization/wire_vocabulary.h"

namespace hfi::core::data::archetype {

/// An archetype as a plain record.
struct Archetype {
  std::optional<Tessel::attributes::ReadOnlyAttributes> attributes;
  std::optional<ArchetypeID> archetypeID;

  Archetype() = default;
  Archetype(ArchetypeID archetypeID, Tessel::attributes::ReadOnlyAttributes attributes)
      : attributes(std::move(attributes)), archetypeID(archetypeID) {}

  void Describe(MemberList& members) {
    members.Add("attributes", attributes).Add("archetypeID", archetypeID);
  }
};

}  // namespace hfi::core::data::archetype

namespace hfi::core::archetypes {

/// The data of one archetype. Its clones share its attributes.
class ArchetypeComponent : public data::composition::AttributeDataComponent {
 public:
  using IAttribute = Tessel::attributes::IAttribute;
  using MutableAttributes = Tessel::attributes::MutableAttributes;
  using ReadOnlyAttributes = Tessel::attributes::ReadOnlyAttributes;

  ArchetypeComponent(ArchetypeID archetypeID, MutableAttributes attributes);

  const ArchetypeID& GetArchetypeID() const { return archetypeID; }
  ReadOnlyAttributes AsReadOnly() const { return ReadOnlyAttributes(attributes); }
  // Works on the shared set, so the change reaches every clone, and Version still returns 1
  // afterwards.
  void UpdateAttributes(const ReadOnlyAttributes& changes) { attributes->UpdateWith(changes); }
  // Empties the set for the clones too, since they hold the same pointer.
  void Clear() { attributes->Clear(); }

  using IHasAttributes::GetAttribute;
  // Declaring this name would hide any other GetAttribute overloads of the base; the
  // using-declaration above keeps them callable.
  std::shared_ptr<IAttribute> GetAttribute(int key) const override;
  std::shared_ptr<IAttribute> GetUntypedAttribute(
      const Tessel::attributes::IAttributeDefinition& definition) const override;
  Tessel::attributes::AttributeList All() const override { return attributes->All(); }

  /// Never moves: the attributes count their own changes.
  std::uint64_t Version() const override { return 1; }
  std::shared_ptr<DataComponent> Clone() const override;
  std::string ToString() const override;

 private:
  ArchetypeID archetypeID;
  // Set by the constructor and copied by Clone; the attributes live until the last component that
  // holds them is gone.
  std::shared_ptr<MutableAttributes> attributes;
};

}  // namespace hfi::core::archetypes
