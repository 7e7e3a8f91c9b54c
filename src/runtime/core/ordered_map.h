#pragma once

#include <algorithm>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

#include "runtime/core/exceptions.h"

namespace runtime {

/// A hash map that iterates in insertion order, for wherever order shows. It follows the standard maps'
/// interface; iterators stay valid until their own entry is erased.
template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> pairs) { insert(pairs.begin(), pairs.end()); }
  OrderedMap(const OrderedMap& other) { insert(other.begin(), other.end()); }
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  bool contains(const Key& key) const { return index.contains(key); }
  iterator find(const Key& key) {
    const auto found = index.find(key);
    return found == index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

  Value& at(const Key& key) {
    const auto found = find(key);
    if (found == end()) throw KeyNotFoundException("The given key was not present in the map.");
    return found->second;
  }
  const Value& at(const Key& key) const { return const_cast<OrderedMap&>(*this).at(key); }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Arguments>
  std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = entries.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                       std::forward_as_tuple(std::forward<Arguments>(arguments)...));
    index.emplace(added->first, added);
    return {added, true};
  }

  /// An existing key keeps its place.
  std::pair<iterator, bool> insert_or_assign(const Key& key, Value value) {
    const auto found = find(key);
    if (found == end()) return try_emplace(key, std::move(value));
    found->second = std::move(value);
    return {found, false};
  }

  template <class Iterator>
  void insert(Iterator first, Iterator last) {
    for (; first != last; ++first) {
      try_emplace(first->first, first->second);
    }
  }

  iterator erase(const_iterator position) {
    index.erase(position->first);
    return entries.erase(position);
  }
  std::size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    index.clear();
    entries.clear();
  }

  friend bool operator==(const OrderedMap& left, const OrderedMap& right) {
    return left.entries == right.entries;
  }

 private:
  std::list<value_type> entries;
  std::unordered_map<Key, iterator, Hash, Equal> index;
};

}  // namespace runtime
