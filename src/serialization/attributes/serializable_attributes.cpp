/*
 * Builds an attribute set by copying registered attributes one at a time through add, which is
 * also the path for JSON input and for copying a whole set. The definition found for a key creates
 * the typed copy, so a copied set holds attribute objects of its own.
 */
#include "serialization/attributes/serializable_attributes.h"

#include "serialization/attributes/attribute_definitions.h"

namespace Tessel::attributes {

SerializableAttributes::SerializableAttributes(const AttributeList& attributes) {
  for (const auto& attribute : attributes) {
    if (attribute) {
      add(*attribute);
    }
  }
}

// Taking the argument by value finishes any copying before this set changes. Data and view are
// replaced together, so no view of the old data remains.
SerializableAttributes& SerializableAttributes::operator=(SerializableAttributes other) {
  data = std::move(other.data);
  readOnly = std::move(other.readOnly);
  return *this;
}

AttributeList SerializableAttributes::All() const {
  AttributeList attributes;
  for (const auto& [key, attribute] : data) {
    attributes.push_back(attribute);
  }
  return attributes;
}

const ReadOnlyAttributes& SerializableAttributes::AsReadOnly() const {
  if (!readOnly) {
    readOnly.emplace(All());
  }
  return *readOnly;
}

SerializableAttributes SerializableAttributes::ReadJson(runtime::JsonReader& reader) {
  return SerializableAttributes(ReadAttributeList(reader, "SerializableAttributes"));
}

void SerializableAttributes::add(const IAttribute& attribute) {
  const IAttributeDefinition* definition = AttributeDefinitions::Find(attribute.Name());
  // Without a definition there is no factory for a typed copy, so an unregistered key is dropped
  // silently.
  if (!definition) return;

  if (const auto held = data.find(attribute.Name()); held != data.end()) {
    // A repeated key updates the held attribute, so later input wins.
    held->second->Set(attribute);
  } else {
    data.try_emplace(attribute.Name(),
                     definition->UntypedFactory(attribute.UntypedValue(), attribute.UntypedOriginalValue(),
                                                attribute.UntypedModValue()));
  }
}

}  // namespace Tessel::attributes
