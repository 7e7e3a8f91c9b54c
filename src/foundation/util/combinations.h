#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace Utils::ListUtil {

template <class Items>
using Selections = std::vector<std::vector<std::ranges::range_value_t<Items>>>;

namespace detail {

/// Each selection followed by each item for which `mayFollow(last, item)` holds.
template <class Items, class MayFollow>
Selections<Items> Extend(const Selections<Items>& selections, const Items& items, MayFollow mayFollow) {
  Selections<Items> longer;
  for (const auto& selection : selections) {
    for (const auto& item : items) {
      if (selection.empty() || mayFollow(selection.back(), item)) {
        longer.emplace_back(selection).push_back(item);
      }
    }
  }
  return longer;
}

template <class Items, class MayFollow>
Selections<Items> Select(const Items& items, int length, MayFollow mayFollow) {
  Selections<Items> selections(length < 1 ? 0 : 1);
  for (int step = 0; step < length; ++step) {
    selections = Extend(selections, items, mayFollow);
  }
  return selections;
}

}  // namespace detail

/// Every strictly increasing selection of `length` items; none at all for a length below 1.
template <class Items>
Selections<Items> Combinations(const Items& items, int length) {
  return detail::Select(items, length, std::less());
}

/// Every non-decreasing selection of `length` items.
template <class Items>
Selections<Items> CombinationsWithRepetition(const Items& items, int length) {
  return detail::Select(items, length, std::less_equal());
}

/// Every tuple with one element from each of the lists; no lists give one empty tuple.
template <class Lists>
auto CartesianProduct(const Lists& lists) {
  Selections<std::ranges::range_value_t<Lists>> tuples(1);
  for (const auto& list : lists) {
    tuples = detail::Extend(tuples, list, [](const auto&, const auto&) { return true; });
  }
  return tuples;
}

}  // namespace Utils::ListUtil
