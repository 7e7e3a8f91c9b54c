#pragma once

#include <cmath>
#include <concepts>
#include <memory>
#include <optional>
#include <utility>

namespace Tessel::utils {

/// Decides whether a write changes anything. It is `==`, except that a NaN equals a NaN and that shared
/// objects are compared by their own `==` where they have one, and by identity otherwise.
struct DefaultEquality {
  template <class T>
  static bool Equals(const T& left, const T& right) {
    if constexpr (std::floating_point<T>) {
      return left == right || (std::isnan(left) && std::isnan(right));
    } else {
      return left == right;
    }
  }

  template <class T>
  static bool Equals(const std::shared_ptr<T>& left, const std::shared_ptr<T>& right) {
    if constexpr (requires { *left == *right; }) {
      if (left && right) return Equals(*left, *right);
    }
    return left == right;
  }

  template <class T>
  static bool Equals(const std::optional<T>& left, const std::optional<T>& right) {
    return left && right ? Equals(*left, *right) : !left && !right;
  }

  template <class First, class Second>
  static bool Equals(const std::pair<First, Second>& left, const std::pair<First, Second>& right) {
    return Equals(left.first, right.first) && Equals(left.second, right.second);
  }
};

}  // namespace Tessel::utils
