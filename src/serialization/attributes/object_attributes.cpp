/*
 * Resolves a key along the parent chain: ownKeys records what an object has set, and holderOf
 * picks the store that answers. Lookups and serialization both go through holderOf, so they agree
 * on which ancestor's value shows.
 */
#include "serialization/attributes/object_attributes.h"

namespace Tessel::attributes {

ObjectAttributes::ObjectAttributes(const SerializableAttributes& initial) : attributes(initial.All()) {
  // Without these entries the initial values would sit in the store but count as unset.
  for (const auto& attribute : initial.All()) {
    ownKeys.try_emplace(attribute->Name());
  }
}

std::shared_ptr<IAttribute> ObjectAttributes::GetAttribute(int key) const {
  return holderOf(key).attributes.GetAttribute(key);
}

std::shared_ptr<IAttribute> ObjectAttributes::GetUntypedAttribute(
    const IAttributeDefinition& definition) const {
  return holderOf(definition.Key()).attributes.GetUntypedAttribute(definition);
}

MutableAttributes ObjectAttributes::SerializeAttributes() const {
  AttributeList visible;
  for (const ObjectAttributes* object = this; object; object = object->parent.get()) {
    for (const auto& entry : object->ownKeys) {
      // If a child and its parent both set key 10330, holderOf gives the child, so the parent's
      // entry is skipped and the key appears once.
      if (&holderOf(entry.first) == object) {
        visible.push_back(GetAttribute(entry.first));
      }
    }
  }
  return MutableAttributes(visible);
}

const ObjectAttributes& ObjectAttributes::holderOf(int key) const {
  const ObjectAttributes* object = this;
  while (!object->ownKeys.contains(key) && object->parent) {
    object = object->parent.get();
  }
  return *object;
}

}  // namespace Tessel::attributes
