#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <utility>

#include "runtime/core/unicode.h"

namespace Utils::commands {

/// A three-way order of Ts that can be refined and reversed. Also a sort predicate.
template <class T>
class Comparer {
 public:
  using Function = std::function<int(const T&, const T&)>;

  explicit Comparer(Function function) : function(std::move(function)) {}

  /// Negative, zero or positive.
  int Compare(const T& left, const T& right) const { return function(left, right); }
  bool operator()(const T& left, const T& right) const { return Compare(left, right) < 0; }

  /// This order, with `next` deciding its ties.
  Comparer ThenBy(Comparer next) const {
    return Comparer([first = *this, next = std::move(next)](const T& left, const T& right) {
      const int order = first.Compare(left, right);
      return order != 0 ? order : next.Compare(left, right);
    });
  }

  Comparer Descending() const {
    return Comparer([inner = *this](const T& left, const T& right) { return inner.Compare(right, left); });
  }

 private:
  Function function;
};

namespace ComparisonUtil {

/// Texts order as a reader expects, everything else by `<`.
template <class Key>
int CompareNaturally(const Key& left, const Key& right) {
  if constexpr (std::convertible_to<const Key&, std::string_view>) {
    return runtime::unicode::Collate(left, right);
  } else {
    return int{right < left} - int{left < right};
  }
}

/// `mapping` is a function or a member pointer: `OrderingOn<Player>(&Player::age)`.
template <class T, class Mapping>
Comparer<T> OrderingOn(Mapping mapping) {
  return Comparer<T>([mapping = std::move(mapping)](const T& left, const T& right) {
    return CompareNaturally(std::invoke(mapping, left), std::invoke(mapping, right));
  });
}

}  // namespace ComparisonUtil
}  // namespace Utils::commands
