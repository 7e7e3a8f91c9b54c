#pragma once

#include <vector>

#include "runtime/core/ordered_map.h"
#include "serialization/attributes/attribute_definition.h"

namespace Tessel::attributes {

/// The keys that the app knows. Stores drop the attributes of all others.
class IAttributeDefinitions {
 public:
  virtual ~IAttributeDefinitions() = default;

  /// Null for an unknown key.
  virtual const IAttributeDefinition* Find(int key) const = 0;
  virtual std::vector<const IAttributeDefinition*> All() const = 0;

  /// Throws KeyNotFoundException for an unknown key.
  virtual const runtime::TypeInfo& GetAttributeType(int key) const;
};

/// A fixed set of definitions. Of two with one key, the later holds.
class AttributeDefinitionMap : public IAttributeDefinitions {
 public:
  explicit AttributeDefinitionMap(const std::vector<const IAttributeDefinition*>& definitions);

  const IAttributeDefinition* Find(int key) const override;
  std::vector<const IAttributeDefinition*> All() const override;

 private:
  runtime::OrderedMap<int, const IAttributeDefinition*> byKey;
};

/// The one registry, installed at start-up and then read from any thread.
namespace AttributeDefinitions {

/// Only the first call counts, even if it passes null.
void Initialize(std::shared_ptr<const IAttributeDefinitions> definitions);
const IAttributeDefinitions* Definitions();
/// Without a registry every key is unknown.
const IAttributeDefinition* Find(int key);

}  // namespace AttributeDefinitions
}  // namespace Tessel::attributes

/// A definition travels as its key; an unknown key reads as null.
template <>
struct runtime::JsonForm<const Tessel::attributes::IAttributeDefinition*> {
  using Pointer = const Tessel::attributes::IAttributeDefinition*;

  static Pointer Read(JsonReader& reader) {
    return Tessel::attributes::AttributeDefinitions::Find(JsonForm<int>::Read(reader));
  }
  static void Write(JsonWriter& writer, Pointer definition) {
    definition ? writer.WriteInteger(definition->Key()) : writer.WriteNull();
  }
  static bool IsAbsent(Pointer definition) { return definition == nullptr; }
};
