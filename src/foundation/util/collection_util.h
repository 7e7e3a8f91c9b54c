#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

/// An absent collection is an empty `std::optional`.
namespace CollectionUtil {

/// Asks a lazy sequence for one element at most.
template <std::ranges::input_range Items>
bool IsEmpty(Items&& items) {
  return std::ranges::begin(items) == std::ranges::end(items);
}

template <class Items>
bool IsEmpty(const std::optional<Items>& items) {
  return !items || IsEmpty(*items);
}

/// -1 when the condition accepts none.
template <std::ranges::input_range Items, class Condition>
int FirstIndexOf(Items&& items, Condition condition) {
  int index = 0;
  for (const auto& item : items) {
    if (condition(item)) return index;
    ++index;
  }
  return -1;
}

template <class Items, class Condition>
int FirstIndexOf(const std::optional<Items>& items, Condition condition) {
  return items ? FirstIndexOf(*items, condition) : -1;
}

/// The same elements, the same number of times, in any order.
template <std::ranges::forward_range Left, std::ranges::forward_range Right>
bool HasSameContents(const Left& left, const Right& right) {
  return std::ranges::is_permutation(left, right);
}

template <class Left, class Right>
bool HasSameContents(const std::optional<Left>& left, const std::optional<Right>& right) {
  return left && right ? HasSameContents(*left, *right) : !left && !right;
}

}  // namespace CollectionUtil
