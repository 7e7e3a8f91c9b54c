/*
 * Wraps a shared vector or hash set for reading. Both wrappers hold a shared pointer to a const
 * container, so copies of a wrapper show the same elements and keep them alive, and changes made
 * through the owner's pointer show up too. Walks go through checked iterators that have only the
 * container's size to compare.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "data/versioned/collection_support.h"
#include "data/versioned/default_equality.h"
#include "runtime/core/exceptions.h"

namespace hfi::core::data::readonlyWrappers {

/// Shows a plain list that it shares with its owner. It has no counter, and no operation that writes.
template <class T>
class ReadOnlyList {
 public:
  using value_type = T;
  using const_iterator = Tessel::utils::detail::CheckedIterator<std::vector<T>>;

  // Moves the items into a vector of its own, so later changes to the caller's vector do not show.
  explicit ReadOnlyList(std::vector<T> items = {})
      : list(std::make_shared<std::vector<T>>(std::move(items))) {}
  explicit ReadOnlyList(std::shared_ptr<const std::vector<T>> shared) : list(std::move(shared)) {
    // Refused at once, because the readers below dereference the pointer without a check.
    if (!list) throw runtime::ArgumentNullException("list");
  }

  // If the owner appends to 3 elements during a walk, the next step sees size 4 and throws;
  // replacing an element in place goes unnoticed.
  const_iterator begin() const { return {list, list->begin()}; }
  const_iterator end() const { return {list, list->end()}; }

  int Count() const { return static_cast<int>(list->size()); }
  bool IsEmpty() const { return list->empty(); }
  bool IsReadOnly() const { return true; }

  typename std::vector<T>::const_reference operator[](int index) const {
    // Runs before the subscript, which checks nothing itself: with 3 elements, index 2 passes,
    // while 3 and -1 throw.
    Tessel::utils::detail::CheckRange(index, 1, list->size());
    return (*list)[index];
  }

  /// -1 when absent.
  int IndexOf(const T& item) const {
    // Linear, and the first match wins. DefaultEquality lets a NaN be found, and compares shared
    // objects by content where they have an `==`.
    const auto found = std::find_if(list->begin(), list->end(), [&](const T& held) {
      return Tessel::utils::DefaultEquality::Equals(held, item);
    });
    return found == list->end() ? -1 : static_cast<int>(found - list->begin());
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

 private:
  std::shared_ptr<const std::vector<T>> list;
};

/// Shows a plain set that it shares with its owner. It has no counter, and no operation that writes.
template <class T, class Hash = std::hash<T>, class Equal = std::equal_to<T>>
class ReadOnlyHashSet {
 public:
  using Members = std::unordered_set<T, Hash, Equal>;
  using value_type = T;
  using const_iterator = Tessel::utils::detail::CheckedIterator<Members>;

  ReadOnlyHashSet() : source(std::make_shared<Members>()) {}
  // Null stands for an empty set here, whereas the list throws.
  explicit ReadOnlyHashSet(std::shared_ptr<const Members> shared)
      : source(shared ? std::move(shared) : std::make_shared<Members>()) {}
  /// Shows a copy.
  template <std::ranges::input_range Range>
  explicit ReadOnlyHashSet(const Range& items)
      : source(std::make_shared<Members>(std::begin(items), std::end(items))) {}

  const_iterator begin() const { return {source, source->begin()}; }
  const_iterator end() const { return {source, source->end()}; }

  int Count() const { return static_cast<int>(source->size()); }
  bool IsEmpty() const { return source->empty(); }
  bool IsReadOnly() const { return true; }
  // Goes by the set's own Hash and Equal, not DefaultEquality: with the defaults, a NaN in a set
  // of doubles is not found.
  bool Contains(const T& item) const { return source->contains(item); }

 private:
  std::shared_ptr<const Members> source;
};

}  // namespace hfi::core::data::readonlyWrappers
