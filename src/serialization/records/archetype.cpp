/*
 * Implements ArchetypeComponent, which answers attribute lookups through a read-only wrapper made
 * for the call.
 */
#include "serialization/records/archetype.h"

namespace hfi::core::archetypes {

using Tessel::attributes::IAttribute;

// In the initialisers both names mean the parameters. The set is taken by value and moved into a
// new shared object.
ArchetypeComponent::ArchetypeComponent(ArchetypeID archetypeID, MutableAttributes attributes)
    : archetypeID(archetypeID), attributes(std::make_shared<MutableAttributes>(std::move(attributes))) {}

std::shared_ptr<IAttribute> ArchetypeComponent::GetAttribute(int key) const {
  return AsReadOnly().GetAttribute(key);
}

std::shared_ptr<IAttribute> ArchetypeComponent::GetUntypedAttribute(
    const Tessel::attributes::IAttributeDefinition& definition) const {
  return AsReadOnly().GetUntypedAttribute(definition);
}

std::shared_ptr<data::composition::DataComponent> ArchetypeComponent::Clone() const {
  // Copies the shared pointer and not the attributes behind it, so an update through the clone
  // also shows in the original.
  return std::make_shared<ArchetypeComponent>(*this);
}

std::string ArchetypeComponent::ToString() const {
  return runtime::Format("[{0}: {1}]", runtime::TypeOf(*this).ShortName(), archetypeID);
}

}  // namespace hfi::core::archetypes
