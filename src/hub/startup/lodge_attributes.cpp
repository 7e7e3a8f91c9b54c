/*
 * Builds one lookup table of attribute definitions by key, shared by all callers of Definitions.
 * Keys must be unique across the listed and the core attributes, which the constructor enforces as
 * it fills the table. Type lookups go through Find and fall back to Object when it gives null.
 */
#include "hub/startup/lodge_attributes.h"

#include "foundation/logging/debug.h"
#include "runtime/vocabulary.h"
#include "serialization/attributes/core_attributes.h"
#include "serialization/attributes/rq_attributes.h"

namespace LodgeAttributes {

using namespace Tessel::attributes;

namespace {

class LodgeDefinitions : public IAttributeDefinitions {
 public:
  LodgeDefinitions() {
    for (const IAttributeDefinition* definition : listed) {
      index(*definition);
    }
    index(CoreAttributes::AbilityIDAttribute);
    index(CoreAttributes::EntityIDAttribute);
    index(CoreAttributes::ArchID);
  }

  const IAttributeDefinition* Find(int key) const override {
    return byKey.contains(key) ? byKey.at(key) : nullptr;
  }

  std::vector<const IAttributeDefinition*> All() const override { return listed; }

  const TypeInfo& GetAttributeType(int key) const override {
    if (const IAttributeDefinition* definition = Find(key)) return definition->ValueType();
    Logging::Debug::LogWarningFormat("Unknown attribute {0}", key);
    return TypeOf<Object>();
  }

 private:
  void index(const IAttributeDefinition& definition) {
    // try_emplace leaves an existing entry alone and reports false, so a clash throws instead of
    // quietly replacing the first definition.
    if (!byKey.try_emplace(definition.Key(), &definition).second) {
      throw ArgumentException(runtime::Format("Two attributes have the key {0}.", definition.Key()));
    }
  }

  // Member initialisers run before the constructor's body, so the list is already filled when the
  // loop there reads it.
  std::vector<const IAttributeDefinition*> listed = Tessel::RQAttributes::DefinitionsList();
  std::unordered_map<int, const IAttributeDefinition*> byKey;
};

}  // namespace

std::shared_ptr<const IAttributeDefinitions> Definitions() {
  // Built on the first call, and kept from then on. If the constructor throws, the next call tries
  // again.
  static const auto kDefinitions = std::make_shared<const LodgeDefinitions>();
  return kDefinitions;
}

}  // namespace LodgeAttributes
