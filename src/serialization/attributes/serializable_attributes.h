#pragma once

#include "serialization/attributes/attributes.h"

namespace Tessel::attributes {

/// The attribute set of JSON records: copies of the registered attributes that it was made from. It has no
/// writer, and looking a key up creates nothing.
class SerializableAttributes {
 public:
  SerializableAttributes() = default;
  explicit SerializableAttributes(const AttributeList& attributes);
  explicit SerializableAttributes(const IHasAttributes& other) : SerializableAttributes(other.All()) {}
  SerializableAttributes(const SerializableAttributes& other) : SerializableAttributes(other.All()) {}
  SerializableAttributes(SerializableAttributes&&) = default;
  SerializableAttributes& operator=(SerializableAttributes other);

  /// Null when the key is not held. Throws InvalidCastException when it is held with another value type.
  template <class T>
  std::shared_ptr<ReadOnlyAttribute<T>> TryGetAttribute(const AttributeDefinition<T>& definition) const {
    const auto found = data.find(definition.Key());
    if (found == data.end()) return nullptr;
    return detail::CastAttribute<MutableAttribute<T>>(found->second)->AsReadOnly();
  }

  /// True when the key is held, even if its value is absent; otherwise `value` is emptied.
  template <class T>
  bool TryGetValue(const AttributeDefinition<T>& definition, AttributeValue<T>& value) const {
    const auto attribute = TryGetAttribute(definition);
    value = attribute ? attribute->Value() : AttributeValue<T>();
    return attribute != nullptr;
  }

  template <class T>
  AttributeValue<T> TryGetValue(const AttributeDefinition<T>& definition) const {
    const auto attribute = TryGetAttribute(definition);
    return attribute ? attribute->Value() : AttributeValue<T>();
  }

  /// The held attributes themselves.
  AttributeList All() const;
  /// A view of a copy that is taken at the first call.
  const ReadOnlyAttributes& AsReadOnly() const;
  SerializableAttributes Clone() const { return *this; }

  static SerializableAttributes ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const { WriteAttributeList(writer, All()); }

 private:
  void add(const IAttribute& attribute);

  runtime::OrderedMap<int, std::shared_ptr<IMutableAttribute>> data;
  mutable std::optional<ReadOnlyAttributes> readOnly;
};

}  // namespace Tessel::attributes
