#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/random.h"

/// Small algorithms over any range. "Absent" is an empty pointer, reference or optional.
namespace Utils::ListUtil {

template <class Items>
using Element = std::ranges::range_value_t<Items>;

template <class Items>
bool IsEmpty(const Items& items) {
  if constexpr (std::ranges::range<const Items>) {
    return std::ranges::begin(items) == std::ranges::end(items);
  } else {
    return !items || IsEmpty(*items);
  }
}

template <class Items, class Item>
bool Contains(const Items& items, const Item& item) {
  if constexpr (requires { items.contains(item); }) {
    return items.contains(item);
  } else if constexpr (requires { items.Contains(item); }) {
    return items.Contains(item);
  } else {
    return std::find(std::ranges::begin(items), std::ranges::end(items), item) != std::ranges::end(items);
  }
}

/// -1 when nothing matches or the list is absent.
template <class Items, class Condition>
int FirstIndexOf(const Items& items, Condition condition) {
  if constexpr (std::ranges::range<const Items>) {
    const auto found = std::ranges::find_if(items, condition);
    if (found == std::ranges::end(items)) return -1;
    return static_cast<int>(std::ranges::distance(std::ranges::begin(items), found));
  } else {
    return items ? FirstIndexOf(*items, condition) : -1;
  }
}

/// Whether both hold the same elements equally often, in any order.
template <class Left, class Right>
bool HasSameContents(const Left& left, const Right& right) {
  return std::ranges::is_permutation(left, right);
}

/// Calls `action` with the target of `pointer` if that is a T, and says whether it did.
template <class T, class Pointer, class Action>
bool As(const Pointer& pointer, Action action) {
  T* target = pointer ? dynamic_cast<T*>(&*pointer) : nullptr;
  if (!target) return false;
  action(*target);
  return true;
}

/// `function` of the value's target, or the default result when the value is absent.
template <class Value, class Function>
auto AndAnd(const Value& value, Function function) {
  using Result = std::remove_cvref_t<decltype(std::invoke(function, *value))>;
  return value ? Result(std::invoke(function, *value)) : Result();
}

/// Adds the elements of `other` that `collection`, a list or a set, lacks.
template <class Collection, class Other>
void NonAllocatingUnionWith(Collection& collection, const Other& other) {
  for (const auto& item : other) {
    if (Contains(collection, item)) continue;
    if constexpr (requires { collection.Add(item); }) {
      collection.Add(item);
    } else {
      collection.insert(collection.end(), item);
    }
  }
}

/// Removes the first element equal to `item`; false when there is none.
template <class Items, class Item>
bool RemoveFirst(Items& items, const Item& item) {
  const auto found = std::ranges::find(items, item);
  if (found == std::ranges::end(items)) return false;
  items.erase(found);
  return true;
}

/// Removes one occurrence for each element of `other`, which must be another collection.
template <class Collection, class Other>
void NonAllocatingExceptWith(Collection& collection, const Other& other) {
  for (const auto& item : other) {
    if constexpr (requires { collection.Remove(item); }) {
      collection.Remove(item);
    } else if constexpr (requires { collection.contains(item); }) {
      collection.erase(item);
    } else {
      RemoveFirst(collection, item);
    }
  }
}

/// A copy of `items` less one occurrence for each element of `unwanted`.
template <class Items, class Unwanted>
std::vector<Element<Items>> Without(const Items& items, const Unwanted& unwanted) {
  std::vector<Element<Items>> rest(std::ranges::begin(items), std::ranges::end(items));
  NonAllocatingExceptWith(rest, unwanted);
  return rest;
}

/// The given elements without the absent ones.
template <class T, class... More>
std::vector<T> Only(T element, More... more) {
  std::vector<T> elements{std::move(element), T(std::move(more))...};
  if constexpr (requires { *element; }) {
    std::erase_if(elements, [](const T& candidate) { return !candidate; });
  }
  return elements;
}

/// A lazy view; `selector` is called for the matching elements only.
template <std::ranges::viewable_range Items, class Condition, class Selector>
auto SelectWhere(Items&& items, Condition condition, Selector selector) {
  return std::forward<Items>(items) | std::views::filter(std::move(condition)) |
         std::views::transform(std::move(selector));
}

/// Pointers to the items that pass the test, in their order.
template <class Item, class Condition>
std::vector<const Item*> PointersWhere(const std::vector<Item>& items, Condition condition) {
  std::vector<const Item*> passed;
  for (const Item& item : items) {
    if (std::invoke(condition, item)) passed.push_back(&item);
  }
  return passed;
}

/// The first `count` matches. Nothing beyond the last of them is looked at.
template <class Items, class Condition>
std::vector<Element<Items>> TakeWhere(Items&& items, Condition condition, int count) {
  std::vector<Element<Items>> taken;
  if (count < 1) return taken;
  for (auto&& item : items) {
    if (!std::invoke(condition, item)) continue;
    taken.push_back(item);
    if (std::ssize(taken) == count) break;
  }
  return taken;
}

/// Every node of the tree after its children, and so `root` last.
template <class Node, class ChildrenOf>
std::vector<Node> PostOrderTraversal(const Node& root, const ChildrenOf& childrenOf) {
  std::vector<Node> nodes;
  for (const auto& child : std::invoke(childrenOf, root)) {
    std::ranges::move(PostOrderTraversal<Node>(child, childrenOf), std::back_inserter(nodes));
  }
  nodes.push_back(root);
  return nodes;
}

/// The first of the smallest elements. `less` is a sort predicate, such as a `Comparer`.
template <class Items, class Less>
Element<Items> MinBy(const Items& items, Less less) {
  if (IsEmpty(items)) throw runtime::InvalidOperationException("No elements in IEnumerable for MinBy");
  return *std::ranges::min_element(items, std::ref(less));
}

/// The first of the largest elements.
template <class Items, class Less>
Element<Items> MaxBy(const Items& items, Less less) {
  if (IsEmpty(items)) throw runtime::InvalidOperationException("No elements in IEnumerable for MaxBy");
  return *std::ranges::max_element(items, std::ref(less));
}

/// What `fallback` returns when the elements are absent or empty.
template <class Items, class Fallback>
auto MinOrElse(const Items& items, Fallback fallback) {
  if constexpr (std::ranges::range<const Items>) {
    return IsEmpty(items) ? Element<Items>(fallback()) : MinBy(items, std::less());
  } else {
    return items ? MinOrElse(*items, fallback) : decltype(MinOrElse(*items, fallback))(fallback());
  }
}

template <class Items, class Fallback>
auto MaxOrElse(const Items& items, Fallback fallback) {
  if constexpr (std::ranges::range<const Items>) {
    return IsEmpty(items) ? Element<Items>(fallback()) : MaxBy(items, std::less());
  } else {
    return items ? MaxOrElse(*items, fallback) : decltype(MaxOrElse(*items, fallback))(fallback());
  }
}

/// Permutes the elements from `startingIndex` on. One seed always gives the same permutation for one
/// length; without a seed the app's shared randomness decides.
template <std::ranges::random_access_range Items>
void Shuffle(Items& items, int startingIndex = 0, std::optional<std::int32_t> seed = std::nullopt) {
  if (startingIndex < 0) throw runtime::OutOfRangeException("startingIndex must not be negative.");
  auto shuffled = items | std::views::drop(startingIndex);
  if (seed) {
    runtime::MakeRandomSource(static_cast<std::uint32_t>(*seed))->Shuffle(shuffled);
  } else {
    runtime::Random::Shuffle(shuffled);
  }
}

/// A uniformly drawn item, which stays in place. Throws when there is none.
template <class Items>
decltype(auto) AtRandom(Items& items) {
  return items.at(
      static_cast<std::size_t>(runtime::Random::Range(0, static_cast<int>(std::ranges::size(items)))));
}

/// Removes a uniformly drawn item and returns it. Throws when there is none.
template <class T>
T TakeAtRandom(std::vector<T>& items) {
  const int index = runtime::Random::Range(0, static_cast<int>(items.size()));
  T taken = std::move(items.at(static_cast<std::size_t>(index)));
  items.erase(items.begin() + index);
  return taken;
}

}  // namespace Utils::ListUtil
