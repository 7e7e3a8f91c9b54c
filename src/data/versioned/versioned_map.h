#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

#include "data/versioned/versioned_list.h"
#include "runtime/core/ordered_map.h"

template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class ReadOnlyVersionedMap;
template <class K, class V, class Hash, class Equal>
class ReadOnlyDictionary;

/// The operations of a `VersionedMap` and of its read-only views, on which every write throws. Entries are
/// walked in insertion order. A write that changes nothing moves no counter and does not disturb a walk.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class IVersionedMap : public virtual Tessel::utils::IVersionedModel {
 public:
  using Entries = runtime::OrderedMap<K, V, Hash, Equal>;
  using value_type = typename Entries::value_type;
  using const_iterator = Tessel::utils::detail::CheckedIterator<Entries>;

  std::uint64_t Version() const override { return contents->counter.Version(); }

  virtual bool IsReadOnly() const = 0;
  ReadOnlyVersionedMap<K, V, Hash, Equal> AsReadOnly() const { return *this; }

  const_iterator begin() const { return CheckedAt(contents, read().begin()); }
  const_iterator end() const { return CheckedAt(contents, read().end()); }

  int Count() const { return static_cast<int>(read().size()); }
  bool IsEmpty() const { return read().empty(); }

  /// Throws KeyNotFoundException for a missing key.
  const V& operator[](const K& key) const { return read().at(key); }

  std::optional<V> TryGetValue(const K& key) const {
    const auto found = read().find(key);
    return found == read().end() ? std::nullopt : std::optional<V>(found->second);
  }

  bool ContainsKey(const K& key) const { return read().contains(key); }

  bool ContainsValue(const V& value) const {
    return std::any_of(read().begin(), read().end(), [&](const value_type& entry) {
      return Tessel::utils::DefaultEquality::Equals(entry.second, value);
    });
  }

  bool ContainsPair(const K& key, const V& value) const {
    const auto found = read().find(key);
    return found != read().end() && Tessel::utils::DefaultEquality::Equals(found->second, value);
  }

  /// These lists follow the map, each with a counter that moves only when its own contents change. Once one
  /// has been asked for, every write walks the whole map and moves the map's counter at once.
  ReadOnlyVersionedList<K> Keys() const {
    return follow<K>(contents->keys, [](const value_type& entry) -> const K& { return entry.first; });
  }
  ReadOnlyVersionedList<V> Values() const {
    return follow<V>(contents->values, [](const value_type& entry) -> const V& { return entry.second; });
  }
  ReadOnlyVersionedList<std::pair<K, V>> AsList() const {
    return follow<std::pair<K, V>>(contents->pairs, std::identity());
  }

  /// Throws ArgumentException when the key is present.
  void Add(const K& key, V value) {
    if (!write().try_emplace(key, std::move(value)).second) Tessel::utils::detail::ThrowDuplicateKey();
    markDirty();
  }

  /// Adds or replaces one entry.
  void Set(const K& key, V value) {
    Entries& entries = write();
    if (ContainsPair(key, value)) return;
    entries.insert_or_assign(key, std::move(value));
    markDirty();
  }

  /// Replaces all entries by those of another map, unless they are the same in some order.
  template <class Map = Entries>
  void Set(const Map& map) {
    Entries& entries = write();
    const auto isHeld = [this](const auto& entry) { return ContainsPair(entry.first, entry.second); };
    if (std::distance(map.begin(), map.end()) == Count() && std::all_of(map.begin(), map.end(), isHeld))
      return;
    entries = entriesOf(map);
    markDirty();
  }

  bool Remove(const K& key) {
    if (write().erase(key) == 0) return false;
    markDirty();
    return true;
  }

  /// Removes the entry only when it holds this value.
  bool Remove(const K& key, const V& value) {
    write();
    return ContainsPair(key, value) && Remove(key);
  }

  void Clear() {
    if (write().empty()) return;
    contents->items.clear();
    markDirty();
  }

 protected:
  // Type-erased, so that a map whose lists nobody asks for does not compile them.
  struct FollowingList {
    std::shared_ptr<void> list;
    std::function<void(const Entries&)> update;
  };

  struct Contents : Tessel::utils::detail::VersionedContents<Entries> {
    FollowingList keys;
    FollowingList values;
    FollowingList pairs;
  };

  explicit IVersionedMap(Entries entries) : contents(std::make_shared<Contents>()) {
    contents->items = std::move(entries);
  }
  IVersionedMap(const IVersionedMap&) = default;
  IVersionedMap& operator=(const IVersionedMap&) = default;

  /// Of pairs with equal keys the last one wins.
  template <class Pairs>
  static Entries entriesOf(const Pairs& pairs) {
    Entries entries;
    for (const auto& [key, value] : pairs) {
      entries.insert_or_assign(key, value);
    }
    return entries;
  }

  std::shared_ptr<Contents> contents;

 private:
  friend class ReadOnlyDictionary<K, V, Hash, Equal>;

  const Entries& read() const { return contents->items; }

  Entries& write() {
    if (IsReadOnly()) Tessel::utils::detail::ThrowReadOnly();
    return contents->items;
  }

  void markDirty() {
    contents->counter.RecordEdit();
    for (const FollowingList* follower : {&contents->keys, &contents->values, &contents->pairs}) {
      if (follower->list) {
        contents->counter.Version();
        follower->update(read());
      }
    }
  }

  template <class T, class Projection>
  ReadOnlyVersionedList<T> follow(FollowingList& follower, Projection project) const {
    contents->counter.Version();
    if (!follower.list) {
      const auto list = std::make_shared<VersionedList<T>>();
      follower = {list, [list, project](const Entries& entries) { list->Set(entries, project); }};
      follower.update(read());
    }
    return *static_cast<const VersionedList<T>*>(follower.list.get());
  }
};

/// A map with a change counter. It is a value: a copy is a map of its own, and assigning is `Set`.
template <class K, class V, class Hash = std::hash<K>, class Equal = std::equal_to<K>>
class VersionedMap final : public IVersionedMap<K, V, Hash, Equal> {
  using Base = IVersionedMap<K, V, Hash, Equal>;

 public:
  VersionedMap() : Base(typename Base::Entries()) {}
  VersionedMap(std::initializer_list<std::pair<K, V>> pairs) : Base(Base::entriesOf(pairs)) {}
  template <std::ranges::input_range Pairs>
  explicit VersionedMap(const Pairs& pairs) : Base(Base::entriesOf(pairs)) {}

  VersionedMap(const VersionedMap& other) : Base(other.contents->items) {}
  /// The views of `other` show the new map.
  VersionedMap(VersionedMap&& other) noexcept : VersionedMap() { this->contents.swap(other.contents); }
  VersionedMap& operator=(const VersionedMap& other) {
    this->Set(other);
    return *this;
  }

  bool IsReadOnly() const override { return false; }
};

/// Shows a `VersionedMap` with its counter, and may outlive it. Cheap to copy, so pass it by value.
template <class K, class V, class Hash, class Equal>
class ReadOnlyVersionedMap final : public IVersionedMap<K, V, Hash, Equal> {
  using Base = IVersionedMap<K, V, Hash, Equal>;

 public:
  using ModelHandle = std::optional<ReadOnlyVersionedMap>;

  ReadOnlyVersionedMap() : Base(typename Base::Entries()) {}
  explicit ReadOnlyVersionedMap(typename Base::Entries entries) : Base(std::move(entries)) {}
  ReadOnlyVersionedMap(const Base& source) : Base(source) {}

  bool IsReadOnly() const override { return true; }

  /// Whether both show the same map.
  bool operator==(const ReadOnlyVersionedMap& other) const { return this->contents == other.contents; }
};
