#include "serialization/attributes/attribute_definitions.h"

#include "runtime/core/statics.h"

namespace Tessel::attributes {
namespace {

struct Installation {
  bool initialized = false;
  std::shared_ptr<const IAttributeDefinitions> definitions;
};

}  // namespace

const runtime::TypeInfo& IAttributeDefinitions::GetAttributeType(int key) const {
  const IAttributeDefinition* definition = Find(key);
  if (!definition) throw runtime::KeyNotFoundException(fmt::format("No attribute has the key {}.", key));
  return definition->ValueType();
}

AttributeDefinitionMap::AttributeDefinitionMap(const std::vector<const IAttributeDefinition*>& definitions) {
  for (const IAttributeDefinition* definition : definitions) {
    byKey.insert_or_assign(definition->Key(), definition);
  }
}

const IAttributeDefinition* AttributeDefinitionMap::Find(int key) const {
  const auto found = byKey.find(key);
  return found == byKey.end() ? nullptr : found->second;
}

std::vector<const IAttributeDefinition*> AttributeDefinitionMap::All() const {
  std::vector<const IAttributeDefinition*> definitions;
  for (const auto& [key, definition] : byKey) {
    definitions.push_back(definition);
  }
  return definitions;
}

void AttributeDefinitions::Initialize(std::shared_ptr<const IAttributeDefinitions> definitions) {
  auto& installation = runtime::Static<Installation>();
  if (std::exchange(installation.initialized, true)) return;
  installation.definitions = std::move(definitions);
}

const IAttributeDefinitions* AttributeDefinitions::Definitions() {
  return runtime::Static<Installation>().definitions.get();
}

const IAttributeDefinition* AttributeDefinitions::Find(int key) {
  const IAttributeDefinitions* definitions = Definitions();
  return definitions ? definitions->Find(key) : nullptr;
}

}  // namespace Tessel::attributes
