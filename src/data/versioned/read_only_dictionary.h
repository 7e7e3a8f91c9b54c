#pragma once

#include <memory>
#include <optional>

#include "data/versioned/versioned_map.h"
#include "runtime/core/exceptions.h"
#include "runtime/core/ordered_map.h"

/// Shows a plain map or a `VersionedMap`, and may outlive its owner. It has no counter, and no operation
/// that writes. Cheap to copy, so pass it by value.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class ReadOnlyDictionary {
 public:
  using Entries = runtime::OrderedMap<K, V, Hash, Equal>;
  using value_type = typename Entries::value_type;
  using const_iterator = Tessel::utils::detail::CheckedIterator<Entries>;

  ReadOnlyDictionary() : source(std::make_shared<Entries>()) {}
  explicit ReadOnlyDictionary(Entries entries) : source(std::make_shared<Entries>(std::move(entries))) {}
  explicit ReadOnlyDictionary(std::shared_ptr<const Entries> shared) : source(std::move(shared)) {
    if (!source) throw runtime::ArgumentNullException("source");
  }
  ReadOnlyDictionary(const IVersionedMap<K, V, Hash, Equal>& map)
      : source(map.contents, &map.contents->items), edits(&map.contents->counter.Edits()) {}

  const_iterator begin() const { return {source, source->begin(), edits}; }
  const_iterator end() const { return {source, source->end(), edits}; }

  int Count() const { return static_cast<int>(source->size()); }
  bool IsEmpty() const { return source->empty(); }
  bool IsReadOnly() const { return true; }
  bool ContainsKey(const K& key) const { return source->contains(key); }

  /// Throws KeyNotFoundException for a missing key.
  const V& operator[](const K& key) const { return source->at(key); }

  std::optional<V> TryGetValue(const K& key) const {
    const auto found = source->find(key);
    return found == source->end() ? std::nullopt : std::optional<V>(found->second);
  }

  /// The keys and the values as they are now.
  std::vector<K> Keys() const { return collect<K>(&value_type::first); }
  std::vector<V> Values() const { return collect<V>(&value_type::second); }

 private:
  template <class T, class Member>
  std::vector<T> collect(Member member) const {
    std::vector<T> parts;
    parts.reserve(source->size());
    for (const value_type& entry : *source) {
      parts.push_back(entry.*member);
    }
    return parts;
  }

  std::shared_ptr<const Entries> source;
  const std::uint64_t* edits = nullptr;
};
