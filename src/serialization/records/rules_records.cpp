/*
 * Finds what a modifier does to one attribute by comparing the definition's key with each item in
 * turn.
 */
#include "serialization/records/rules_records.h"

#include <algorithm>

namespace Tessel {

const StackModifierItem* StackModifier::GetModifierForAttribute(
    const attributes::IAttributeDefinition& definition) const {
  if (!modifiers) return nullptr;
  const auto item = std::ranges::find(*modifiers, definition.Key(), &StackModifierItem::attribute);
  // Points into the modifiers vector, so it is valid only while that vector is left unchanged.
  return item == modifiers->end() ? nullptr : &*item;
}

}  // namespace Tessel
