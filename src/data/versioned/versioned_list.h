#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "data/versioned/collection_support.h"
#include "data/versioned/default_equality.h"
#include "foundation/versioned_model.h"

template <class T>
class ReadOnlyVersionedList;

/// The operations of a `VersionedList` and of its read-only views, on which every write throws.
/// A write that changes nothing moves no counter and does not disturb a running walk; any other ends it.
template <class T>
class IVersionedList : public virtual Tessel::utils::IVersionedModel {
 public:
  using value_type = T;
  using const_iterator = Tessel::utils::detail::CheckedIterator<std::vector<T>>;
  using Comparer = std::function<bool(const T&, const T&)>;

  std::uint64_t Version() const override {
    updateItems();
    return contents->counter.Version();
  }
  /// Moves the counter at once, for a change inside an element. Views may do this too.
  void MarkDirty() { contents->counter.Bump(); }

  virtual bool IsReadOnly() const = 0;
  ReadOnlyVersionedList<T> AsReadOnly() const { return ReadOnlyVersionedList<T>(*this); }

  const_iterator begin() const { return CheckedAt(contents, read().begin()); }
  const_iterator end() const { return CheckedAt(contents, read().end()); }

  int Count() const { return static_cast<int>(read().size()); }
  bool IsEmpty() const { return read().empty(); }

  typename std::vector<T>::const_reference operator[](int index) const {
    const std::vector<T>& items = read();
    Tessel::utils::detail::CheckRange(index, 1, items.size());
    return items[index];
  }

  /// -1 when absent. Like `Contains` and `Remove`, this ignores the list's comparer.
  int IndexOf(const T& item) const {
    const std::vector<T>& items = read();
    const auto found = std::find_if(items.begin(), items.end(), [&](const T& held) {
      return Tessel::utils::DefaultEquality::Equals(held, item);
    });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  std::vector<T> ToArray() const { return read(); }

  std::vector<T> GetRange(int index, int count) const {
    const std::vector<T>& items = read();
    Tessel::utils::detail::CheckRange(index, count, items.size());
    return std::vector<T>(items.begin() + index, items.begin() + index + count);
  }

  template <class Predicate>
  std::vector<T> FindAll(Predicate match) const {
    std::vector<T> matches;
    std::copy_if(begin(), end(), std::back_inserter(matches), match);
    return matches;
  }

  void Add(T item) {
    write().push_back(std::move(item));
    contents->counter.RecordEdit();
  }

  /// Counts as a change even when there is nothing to add.
  template <class Range = std::initializer_list<T>>
  void AddRange(const Range& range) {
    std::vector<T>& items = write();
    std::vector<T> added(std::begin(range), std::end(range));
    std::move(added.begin(), added.end(), std::back_inserter(items));
    contents->counter.RecordEdit();
  }

  void Insert(int index, T item) {
    std::vector<T>& items = write();
    Tessel::utils::detail::CheckRange(index, 0, items.size());
    items.insert(items.begin() + index, std::move(item));
    contents->counter.RecordEdit();
  }

  void SetAt(int index, T item) {
    std::vector<T>& items = write();
    if (isSame((*this)[index], item)) return;
    items[index] = std::move(item);
    contents->counter.RecordEdit();
  }

  void RemoveAt(int index) {
    std::vector<T>& items = write();
    Tessel::utils::detail::CheckRange(index, 1, items.size());
    items.erase(items.begin() + index);
    contents->counter.RecordEdit();
  }

  bool Remove(const T& item) {
    write();
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }

  void Clear() {
    if (write().empty()) return;
    contents->items.clear();
    contents->counter.RecordEdit();
  }

  /// Replaces the elements, unless they are equal already. `range` may be walked twice; when a walk throws,
  /// the list stays as it was.
  template <class Range = std::initializer_list<T>, class Projection = std::identity>
  void Set(const Range& range, Projection project = {}) {
    write();
    refill(range, project);
  }

  /// Stable, so sorting a sorted list is no change.
  template <class Less = std::less<>>
  void Sort(Less less = {}) {
    std::vector<T> sorted = write();
    std::stable_sort(sorted.begin(), sorted.end(), less);
    refill(sorted);
  }

 protected:
  struct Contents : Tessel::utils::detail::VersionedContents<std::vector<T>> {
    Comparer comparer;
  };

  IVersionedList(std::vector<T> items, Comparer comparer) : contents(std::make_shared<Contents>()) {
    contents->items = std::move(items);
    contents->comparer = std::move(comparer);
  }
  IVersionedList(const IVersionedList&) = default;
  IVersionedList& operator=(const IVersionedList&) = default;

  /// Runs before every read. A view that is derived from other data calls `refill` here.
  virtual void updateItems() const {}

  template <class Range, class Projection = std::identity>
  void refill(const Range& range, Projection project = {}) const {
    const auto unchanged = [&](const T& held, const auto& offered) { return isSame(held, project(offered)); };
    if (std::equal(contents->items.begin(), contents->items.end(), std::begin(range), std::end(range),
                   unchanged)) {
      return;
    }
    std::vector<T> replacement;
    for (const auto& item : range) {
      replacement.push_back(project(item));
    }
    contents->items.swap(replacement);
    contents->counter.RecordEdit();
  }

  std::shared_ptr<Contents> contents;

 private:
  const std::vector<T>& read() const {
    updateItems();
    return contents->items;
  }

  std::vector<T>& write() {
    if (IsReadOnly()) Tessel::utils::detail::ThrowReadOnly();
    return contents->items;
  }

  bool isSame(const T& held, const T& offered) const {
    return contents->comparer ? contents->comparer(held, offered)
                              : Tessel::utils::DefaultEquality::Equals(held, offered);
  }
};

/// A list with a change counter. It is a value: a copy is a list of its own, and assigning is `Set`.
template <class T>
class VersionedList : public IVersionedList<T> {
 public:
  using Comparer = typename IVersionedList<T>::Comparer;

  VersionedList() : IVersionedList<T>({}, {}) {}
  VersionedList(std::initializer_list<T> items) : IVersionedList<T>(items, {}) {}
  /// `comparer` decides whether `SetAt`, `Set` and `Sort` change anything.
  explicit VersionedList(std::vector<T> items, Comparer comparer = {})
      : IVersionedList<T>(std::move(items), std::move(comparer)) {}

  VersionedList(const VersionedList& other)
      : IVersionedList<T>(other.contents->items, other.contents->comparer) {}
  /// The views of `other` show the new list.
  VersionedList(VersionedList&& other) noexcept : VersionedList() { this->contents.swap(other.contents); }
  VersionedList& operator=(const VersionedList& other) {
    this->Set(other);
    return *this;
  }

  bool IsReadOnly() const override { return false; }
};

/// Shows a `VersionedList` with its counter, and may outlive it. Cheap to copy, so pass it by value.
template <class T>
class ReadOnlyVersionedList : public IVersionedList<T> {
 public:
  using ModelHandle = std::optional<ReadOnlyVersionedList>;

  ReadOnlyVersionedList() : IVersionedList<T>({}, {}) {}
  explicit ReadOnlyVersionedList(std::vector<T> items) : IVersionedList<T>(std::move(items), {}) {}
  ReadOnlyVersionedList(const IVersionedList<T>& source) : IVersionedList<T>(source) {}

  bool IsReadOnly() const override { return true; }

  /// Whether both show the same list.
  bool operator==(const ReadOnlyVersionedList& other) const { return this->contents == other.contents; }
};
