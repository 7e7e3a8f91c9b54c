#include "serialization/attributes/attributes.h"

#include "serialization/attributes/attribute_definitions.h"
#include "serialization/attributes/missing_attribute.h"

namespace Tessel::attributes {

using runtime::JsonToken;

MutableAttributes MutableAttributes::Adopt(
    const std::vector<std::shared_ptr<IMutableAttribute>>& attributes) {
  MutableAttributes store;
  for (const auto& attribute : attributes) {
    if (!store.data->try_emplace(attribute->Name(), attribute).second) {
      throw runtime::ArgumentException(fmt::format("The attribute key {} is repeated.", attribute->Name()));
    }
  }
  return store;
}

std::shared_ptr<IAttribute> MutableAttributes::GetAttribute(int key) const {
  if (auto attribute = findOrCreate(key, AttributeDefinitions::Find(key))) return attribute;
  return MissingAttributes::GetAttribute(key);
}

std::shared_ptr<IAttribute> MutableAttributes::GetUntypedAttribute(
    const IAttributeDefinition& definition) const {
  return findOrCreate(definition.Key(), &definition);
}

AttributeList MutableAttributes::All() const {
  AttributeList attributes;
  attributes.reserve(data->size());
  for (const auto& [key, attribute] : *data) {
    attributes.push_back(attribute);
  }
  return attributes;
}

void MutableAttributes::SetAttribute(const IAttribute& attribute) {
  if (const auto held = findOrCreate(attribute.Name(), AttributeDefinitions::Find(attribute.Name()))) {
    held->Set(attribute);
  }
}

void MutableAttributes::SetRegisteredAttribute(const IAttribute& attribute) {
  SetAttribute(attribute);
  if (!HasAttribute(attribute.Name())) {
    throw runtime::InvalidCastException(
        fmt::format("The attribute key {} is not registered.", attribute.Name()));
  }
}

void MutableAttributes::ClearAttribute(int key) {
  if (const auto held = findOrCreate(key, nullptr)) {
    held->Clear();
  }
}

void MutableAttributes::UpdateWith(const AttributeList& attributes) {
  for (const auto& attribute : attributes) {
    if (attribute && AttributeDefinitions::Find(attribute->Name())) {
      SetAttribute(*attribute);
    }
  }
}

void MutableAttributes::ReplaceWith(const IHasAttributes& other) {
  const auto* view = dynamic_cast<const ReadOnlyAttributes*>(&other);
  if (&other == this || (view && view->source->data == data)) return;
  Clear();
  UpdateWith(other);
}

void MutableAttributes::Clear() {
  for (const auto& [key, attribute] : *data) {
    attribute->Clear();
  }
}

ReadOnlyAttributes MutableAttributes::AsReadOnly() const {
  const auto twin = std::make_shared<MutableAttributes>();
  twin->data = data;
  return ReadOnlyAttributes(twin);
}

MutableAttributes MutableAttributes::ReadJson(runtime::JsonReader& reader) {
  return MutableAttributes(ReadAttributeList(reader, "MutableAttributes"));
}

void MutableAttributes::WriteJson(runtime::JsonWriter& writer) const { WriteAttributeList(writer, All()); }

std::shared_ptr<IMutableAttribute> MutableAttributes::findOrCreate(
    int key, const IAttributeDefinition* definition) const {
  if (const auto found = data->find(key); found != data->end()) return found->second;
  if (!definition) return nullptr;
  return data->try_emplace(key, definition->UntypedFactory()).first->second;
}

std::shared_ptr<IAttribute> ReadOnlyAttributes::GetAttribute(int key) const {
  return source->GetAttribute(key)->AsReadOnly();
}

std::shared_ptr<IAttribute> ReadOnlyAttributes::GetUntypedAttribute(
    const IAttributeDefinition& definition) const {
  return source->GetUntypedAttribute(definition)->AsReadOnly();
}

AttributeList ReadOnlyAttributes::All() const {
  AttributeList attributes = source->All();
  for (auto& attribute : attributes) {
    attribute = attribute->AsReadOnly();
  }
  return attributes;
}

ReadOnlyAttributes ReadOnlyAttributes::ReadJson(runtime::JsonReader& reader) {
  return ReadOnlyAttributes(ReadAttributeList(reader, "ReadOnlyAttributes"));
}

AttributeList ReadAttributeList(runtime::JsonReader& reader, std::string_view collection) {
  AttributeList attributes;
  if (reader.Peek() == JsonToken::ObjectBegin) {
    reader.BeginObject();
    while (reader.NextMember()) {
      if (!reader.TakeNull()) {
        attributes.push_back(ReadAttribute(reader));
      }
    }
    return attributes;
  }

  reader.BeginArray();
  while (reader.NextItem()) {
    if (reader.Peek() != JsonToken::ObjectBegin) {
      reader.Fail(fmt::format("{}, expected either ObjectBegin or ArrayEnd", collection));
    }
    attributes.push_back(ReadAttribute(reader));
  }
  return attributes;
}

void WriteAttributeList(runtime::JsonWriter& writer, const AttributeList& attributes) {
  writer.BeginArray();
  for (const auto& attribute : attributes) {
    if (attribute && attribute->HasValue()) {
      attribute->WriteJson(writer);
    }
  }
  writer.EndArray();
}

}  // namespace Tessel::attributes
