#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/versioned/read_only_dictionary.h"
#include "runtime/core/format.h"
#include "serialization/records/archetype.h"

namespace hfi::core::archetypes {

using ArchetypeList = std::vector<std::shared_ptr<ArchetypeComponent>>;

/// Builds the archetype of each row that a store reads.
class IArchetypeFactory {
 public:
  virtual ~IArchetypeFactory() = default;
  virtual std::shared_ptr<ArchetypeComponent> Create(const ArchetypeID& id,
                                                     Tessel::attributes::MutableAttributes attributes) = 0;
};

/// A store of archetypes, and of the checksums of the data they came from. A query that fails finds nothing.
class ISqlArchetypesRepository {
 public:
  using IAttributeDefinition = Tessel::attributes::IAttributeDefinition;
  using Texts = std::vector<std::string>;

  virtual ~ISqlArchetypesRepository() = default;

  /// Inserts or replaces. One that cannot be stored is logged and left out.
  virtual void AddArchetypeData(const ArchetypeID& id,
                                const Tessel::attributes::ReadOnlyAttributes& attributes) = 0;
  /// Replaces all archetypes.
  virtual void SetArchetypeData(const ArchetypeList& archetypes) = 0;
  virtual void DeleteArchetypes(const std::vector<ArchetypeID>& ids) = 0;

  virtual OrderedMap<std::string, std::string> GetChecksums() = 0;
  virtual void SetChecksums(const std::vector<std::pair<std::string, std::string>>& pairs) = 0;

  /// `capacity` is the expected number.
  virtual ReadOnlyDictionary<ArchetypeID, std::shared_ptr<ArchetypeComponent>> GetAllArchetypes(
      int capacity) = 0;
  virtual bool DoesArchetypeIDExist(const ArchetypeID& id) = 0;
  /// Null when there is none.
  virtual std::shared_ptr<ArchetypeComponent> TryGetArchetype(const ArchetypeID& id) = 0;
  virtual std::vector<ArchetypeID> GetAllArchetypeIDs(const std::vector<ArchetypeID>& except) = 0;
  virtual ArchetypeList GetArchetypesForIDs(const std::vector<ArchetypeID>& ids) = 0;

  /// These three find only archetypes that have the attribute. No values stand for the one empty text.
  virtual ArchetypeList GetArchetypesWithAttributes(const IAttributeDefinition& attribute) = 0;
  virtual ArchetypeList GetArchetypesWithMatchingAttribute(const IAttributeDefinition& attribute,
                                                           const Texts& values) = 0;
  virtual ArchetypeList GetArchetypesWithoutMatchingAttribute(const IAttributeDefinition& attribute,
                                                              const Texts& values) = 0;

  template <class T>
  ArchetypeList GetArchetypesWithMatchingAttribute(
      const Tessel::attributes::AttributeDefinition<T>& attribute, const std::vector<T>& values) {
    return GetArchetypesWithMatchingAttribute(untyped(attribute), textsOf(values));
  }
  template <class T>
  ArchetypeList GetArchetypesWithoutMatchingAttribute(
      const Tessel::attributes::AttributeDefinition<T>& attribute, const std::vector<T>& values) {
    return GetArchetypesWithoutMatchingAttribute(untyped(attribute), textsOf(values));
  }

 protected:
  template <class T>
  static Texts textsOf(const std::vector<T>& values) {
    Texts texts;
    for (const T& value : values) {
      texts.push_back(runtime::ToText(value));
    }
    return texts;
  }

 private:
  static const IAttributeDefinition& untyped(const IAttributeDefinition& attribute) { return attribute; }
};

}  // namespace hfi::core::archetypes
