#pragma once

#include <memory>
#include <ranges>

#include "serialization/records/archetype.h"

namespace game::src::cheats {

/// Presents a map of archetypes as one of general data components. The map stays the caller's, and has to
/// outlive this.
class CheatArchetypeTranslator {
 public:
  using Archetypes = OrderedMap<ArchetypeID, std::shared_ptr<hfi::core::archetypes::ArchetypeComponent>>;
  using Value = std::shared_ptr<DataComponent>;
  using Entry = std::pair<ArchetypeID, Value>;

  explicit CheatArchetypeTranslator(Archetypes& source) : source(&source) {}

  int Count() const { return static_cast<int>(source->size()); }
  bool ContainsKey(const ArchetypeID& key) const { return source->contains(key); }
  /// Null for an unknown key.
  Value TryGetValue(const ArchetypeID& key) const { return ContainsKey(key) ? Get(key) : nullptr; }
  /// Throws KeyNotFoundException.
  Value Get(const ArchetypeID& key) const { return source->at(key); }

  auto Keys() const { return std::views::keys(*source); }
  auto Entries() const {
    return *source | std::views::transform([](const auto& entry) { return Entry(entry); });
  }

  /// These two throw InvalidCastException for a value that is no archetype, and `Add` throws
  /// ArgumentException for a key that is there already.
  void Add(const ArchetypeID& key, const Value& value);
  void Set(const ArchetypeID& key, const Value& value);
  bool Remove(const ArchetypeID& key) { return source->erase(key) > 0; }
  void Clear() { source->clear(); }

 private:
  Archetypes* source;
};

}  // namespace game::src::cheats
