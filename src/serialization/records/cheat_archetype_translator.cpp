/*
 * Checks general components on their way into the archetype map, so that whatever gets stored is
 * an ArchetypeComponent or null.
 */
#include "serialization/records/cheat_archetype_translator.h"

#include "runtime/core/exceptions.h"

namespace game::src::cheats {

namespace {

using hfi::core::archetypes::ArchetypeComponent;

std::shared_ptr<ArchetypeComponent> AsArchetype(const std::shared_ptr<DataComponent>& value) {
  auto archetype = std::dynamic_pointer_cast<ArchetypeComponent>(value);
  // A null value passes and is stored as null; only a non-null component of another type is
  // refused.
  if (value && !archetype)
    throw runtime::InvalidCastException(value->ToString() + " is no ArchetypeComponent.");
  return archetype;
}

}  // namespace

void CheatArchetypeTranslator::Add(const ArchetypeID& key, const Value& value) {
  // The cast runs before the insertion, so a wrong type leaves the map unchanged and is reported
  // even when the key is taken.
  if (!source->try_emplace(key, AsArchetype(value)).second) {
    throw runtime::ArgumentException("There already is an archetype " + key.ToString() + ".");
  }
}

void CheatArchetypeTranslator::Set(const ArchetypeID& key, const Value& value) {
  source->insert_or_assign(key, AsArchetype(value));
}

}  // namespace game::src::cheats
