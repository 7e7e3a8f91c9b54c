#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_set>

#include "data/versioned/collection_support.h"
#include "foundation/versioned_model.h"

namespace Tessel::utils {

template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class ReadOnlyVersionedSet;

/// The operations of a `VersionedSet` and of its read-only views, on which every write throws. Only a change
/// of membership moves the counter or ends a running walk. Order and repetitions in an argument do not count.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class IVersionedSet : public virtual IVersionedModel {
 public:
  using Members = std::unordered_set<T, Hash, Equal>;
  using value_type = T;
  using const_iterator = detail::CheckedIterator<Members>;

  std::uint64_t Version() const override { return contents->counter.Version(); }

  virtual bool IsReadOnly() const = 0;
  ReadOnlyVersionedSet<T, Hash, Equal> AsReadOnly() const { return *this; }

  const_iterator begin() const { return CheckedAt(contents, read().begin()); }
  const_iterator end() const { return CheckedAt(contents, read().end()); }

  int Count() const { return static_cast<int>(read().size()); }
  bool IsEmpty() const { return read().empty(); }
  bool Contains(const T& item) const { return read().contains(item); }

  template <class Range = std::initializer_list<T>>
  bool Overlaps(const Range& other) const {
    return std::any_of(std::begin(other), std::end(other), [this](const T& item) { return Contains(item); });
  }
  template <class Range = std::initializer_list<T>>
  bool IsSupersetOf(const Range& other) const {
    return std::all_of(std::begin(other), std::end(other), [this](const T& item) { return Contains(item); });
  }
  template <class Range = std::initializer_list<T>>
  bool IsSubsetOf(const Range& other) const {
    const auto& others = membersOf(other);
    return std::all_of(read().begin(), read().end(), [&](const T& item) { return others.contains(item); });
  }
  template <class Range = std::initializer_list<T>>
  bool IsProperSupersetOf(const Range& other) const {
    return IsSupersetOf(other) && !IsSubsetOf(other);
  }
  template <class Range = std::initializer_list<T>>
  bool IsProperSubsetOf(const Range& other) const {
    return IsSubsetOf(other) && !IsSupersetOf(other);
  }

  /// `Add`, `Remove` and `Set` answer whether they changed anything.
  bool Add(T item) {
    return resize([&](Members& members) { members.insert(std::move(item)); });
  }
  bool Remove(const T& item) {
    return resize([&](Members& members) { members.erase(item); });
  }
  template <class Range = std::initializer_list<T>>
  bool Set(const Range& other) {
    Members& members = write();
    const auto& others = membersOf(other);
    if (others.size() == members.size() && IsSupersetOf(others)) return false;
    members = others;
    contents->counter.RecordEdit();
    return true;
  }

  void Clear() {
    resize([](Members& members) { members.clear(); });
  }

  template <class Range = std::initializer_list<T>>
  void UnionWith(const Range& other) {
    write();
    for (const T& item : other) {
      Add(item);
    }
  }
  template <class Range = std::initializer_list<T>>
  void ExceptWith(const Range& other) {
    const Members unwanted = membersOf(other);
    resize([&](Members& members) {
      std::erase_if(members, [&](const T& item) { return unwanted.contains(item); });
    });
  }
  template <class Range = std::initializer_list<T>>
  void IntersectWith(const Range& other) {
    const auto& wanted = membersOf(other);
    resize([&](Members& members) {
      std::erase_if(members, [&](const T& item) { return !wanted.contains(item); });
    });
  }

 protected:
  using Contents = detail::VersionedContents<Members>;

  explicit IVersionedSet(Members members) : contents(std::make_shared<Contents>()) {
    contents->items = std::move(members);
  }
  IVersionedSet(const IVersionedSet&) = default;
  IVersionedSet& operator=(const IVersionedSet&) = default;

  /// The range as a hash set; no copy when it is one already.
  template <class Range>
  static decltype(auto) membersOf(const Range& range) {
    if constexpr (std::derived_from<Range, IVersionedSet>) {
      return range.read();
    } else if constexpr (std::same_as<Range, Members>) {
      return range;
    } else {
      return Members(std::begin(range), std::end(range));
    }
  }

  std::shared_ptr<Contents> contents;

 private:
  const Members& read() const { return contents->items; }

  Members& write() {
    if (IsReadOnly()) detail::ThrowReadOnly();
    return contents->items;
  }

  /// Runs an edit that only adds or only removes, so that the size tells whether anything changed.
  template <class Edit>
  bool resize(Edit edit) {
    const int before = Count();
    edit(write());
    if (Count() == before) return false;
    contents->counter.RecordEdit();
    return true;
  }
};

/// A set with a change counter. It is a value: a copy is a set of its own, and assigning is `Set`.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class VersionedSet : public IVersionedSet<T, Hash, Equal> {
  using Base = IVersionedSet<T, Hash, Equal>;

 public:
  VersionedSet() : Base(typename Base::Members()) {}
  VersionedSet(std::initializer_list<T> items) : Base(Base::membersOf(items)) {}
  template <std::ranges::input_range Range>
  explicit VersionedSet(const Range& items) : Base(Base::membersOf(items)) {}

  VersionedSet(const VersionedSet& other) : Base(other.contents->items) {}
  /// The views of `other` show the new set.
  VersionedSet(VersionedSet&& other) noexcept : VersionedSet() { this->contents.swap(other.contents); }
  VersionedSet& operator=(const VersionedSet& other) {
    this->Set(other);
    return *this;
  }

  bool IsReadOnly() const override { return false; }
};

/// Shows a `VersionedSet` with its counter, and may outlive it. Cheap to copy, so pass it by value.
template <class T, class Hash, class Equal>
class ReadOnlyVersionedSet : public IVersionedSet<T, Hash, Equal> {
  using Base = IVersionedSet<T, Hash, Equal>;

 public:
  using ModelHandle = std::optional<ReadOnlyVersionedSet>;

  ReadOnlyVersionedSet() : Base(typename Base::Members()) {}
  explicit ReadOnlyVersionedSet(typename Base::Members members) : Base(std::move(members)) {}
  ReadOnlyVersionedSet(const Base& source) : Base(source) {}

  bool IsReadOnly() const override { return true; }

  /// Whether both show the same set.
  bool operator==(const ReadOnlyVersionedSet& other) const { return this->contents == other.contents; }
};

}  // namespace Tessel::utils
