#pragma once

#include <algorithm>
#include <concepts>
#include <optional>
#include <unordered_map>
#include <utility>

namespace amber {

/// A definition that knows the key under which it is kept.
template <class K>
class LocalData {
 public:
  virtual ~LocalData() = default;
  virtual K GetKey() const = 0;
};

/// Keeps definitions by key; a later one replaces an earlier one. V is a record with a `GetKey`, or a `Ref`
/// or pointer to one.
template <class K, class V>
class LocalDataManager {
 public:
  void Ingest(V item, K key) { itemsMap.insert_or_assign(std::move(key), std::move(item)); }
  void Ingest(const V& item) { Ingest(item, keyOf(item)); }

  template <std::ranges::input_range Range, std::invocable<const V&> KeyOf = K(*)(const V&)>
  void Ingest(const Range& range, KeyOf key = keyOf) {
    for (const V& item : range) {
      Ingest(item, key(item));
    }
  }

  /// An empty V when there is none.
  V Get(const K& key) const { return TryGetValue(key).value_or(V()); }

  std::optional<V> TryGetValue(const K& key) const {
    const auto found = itemsMap.find(key);
    return found == itemsMap.end() ? std::nullopt : std::optional<V>(found->second);
  }

  bool Remove(const V& item) { return itemsMap.erase(keyOf(item)) > 0; }

 private:
  static K keyOf(const V& item) {
    if constexpr (requires { item.GetKey(); }) {
      return item.GetKey();
    } else {
      return item->GetKey();
    }
  }

  std::unordered_map<K, V> itemsMap;
};

}  // namespace amber
