#pragma once

#include <optional>
#include <utility>

namespace Utils::DictionaryUtil {

/// The value under `key`, or else what `fallback` returns. The map is not changed.
template <class Map, class Fallback>
typename Map::mapped_type GetOrElse(const Map& map, const typename Map::key_type& key, Fallback fallback) {
  const auto found = map.find(key);
  if (found == map.end()) return fallback();
  return found->second;
}

/// The value under `key`, or `fallback` where the map or the entry is missing.
template <class Map>
typename Map::mapped_type ValueOr(const std::optional<Map>& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  if (!map) return fallback;
  const auto found = map->find(key);
  return found == map->end() ? fallback : found->second;
}

/// Sets `key` to `value` in a map that may be missing, which is made empty first.
template <class Map>
void Put(std::optional<Map>& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  if (!map) {
    map.emplace();
  }
  map->insert_or_assign(key, std::move(value));
}

/// The key-wise sum of two count tables.
template <class Map>
Map AddCounts(Map counts, const Map& other) {
  for (const auto& [key, count] : other) {
    counts[key] += count;
  }
  return counts;
}

}  // namespace Utils::DictionaryUtil
