#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"

namespace hfi::core::pooling {

/// Keeps used items for the next user; the one released last is handed out first. T is a handle, such as a
/// shared pointer or a `Ref`. Nothing checks that an item is released only once. Main thread only.
template <class T>
class Pool {
 public:
  using Handler = std::function<void(const T&)>;

  /// `resetMethod` gets every released item, and `overflowMethod` then those beyond `maxPoolSize` idle ones.
  explicit Pool(std::function<T()> constructor, Handler resetMethod = nullptr,
                std::optional<std::uint32_t> maxPoolSize = std::nullopt, Handler overflowMethod = nullptr,
                std::uint32_t preloadCount = 0)
      : constructor(std::move(constructor)),
        resetMethod(std::move(resetMethod)),
        overflowMethod(std::move(overflowMethod)),
        maxPoolSize(maxPoolSize) {
    if (!this->constructor) throw runtime::ArgumentNullException("constructor");
    if (maxPoolSize && preloadCount > *maxPoolSize) {
      throw runtime::OutOfRangeException("preloadCount: Greater than maxPoolSize!");
    }
    pool.reserve(preloadCount);
    while (pool.size() < preloadCount) {
      pool.push_back(this->constructor());
    }
  }

  T Get() {
    T item = pool.empty() ? constructor() : pop();
    ++spawnedItems;
    return item;
  }

  void Release(T item) {
    callIfSet(resetMethod, item);
    if (maxPoolSize && pool.size() >= *maxPoolSize) {
      callIfSet(overflowMethod, item);
    } else {
      pool.push_back(std::move(item));
    }
    --spawnedItems;
  }

  /// Forgets the idle items, after showing each to `itemHandler`.
  void Empty(const Handler& itemHandler = nullptr) {
    while (!pool.empty()) {
      callIfSet(itemHandler, pop());
    }
  }

  int IdleCount() const { return static_cast<int>(pool.size()); }
  std::string GetStatistics() const {
    return runtime::Format("spawned:{0}, unspawned:{1}", spawnedItems, pool.size());
  }

 private:
  static void callIfSet(const Handler& handler, const T& item) {
    if (handler) {
      handler(item);
    }
  }

  T pop() {
    T item = std::move(pool.back());
    pool.pop_back();
    return item;
  }

  /// The idle items; the top is at the back.
  std::vector<T> pool;
  std::function<T()> constructor;
  Handler resetMethod;
  Handler overflowMethod;
  std::optional<std::uint32_t> maxPoolSize;
  int spawnedItems = 0;
};

}  // namespace hfi::core::pooling
