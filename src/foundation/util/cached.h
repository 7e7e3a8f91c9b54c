#pragma once

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Utils {

/// A value that is computed on first use and kept until invalidated. An empty pointer, reference or
/// optional is not kept: the next `Get` tries again.
template <class T>
class Cached {
 public:
  explicit Cached(std::function<T()> generator) : generator(std::move(generator)) {}

  const T& Get() {
    if (!holdsValue()) {
      cache.emplace(generator());
    }
    return *cache;
  }

  void Invalidate() { cache.reset(); }

 private:
  bool holdsValue() const {
    if constexpr (requires(const T& value) { *value; }) {
      return cache && static_cast<bool>(*cache);
    } else {
      return cache.has_value();
    }
  }

  std::function<T()> generator;
  std::optional<T> cache;
};

}  // namespace Utils
