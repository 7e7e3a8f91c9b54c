#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace runtime {

namespace detail {
std::recursive_mutex& StaticsMutex();
void OnResetStatics(std::function<void()> reset);

template <class T>
inline std::atomic<T*> staticInstance = nullptr;
}  // namespace detail

/// The one T of the running app. It is made on first use and dropped, newest first, when the runtime ends,
/// so a new runtime (every test has one) starts from nothing. All mutable global state lives here.
template <class T>
T& Static() {
  auto& slot = detail::staticInstance<T>;
  if (T* existing = slot.load(std::memory_order_acquire)) return *existing;

  const std::scoped_lock lock(detail::StaticsMutex());
  if (!slot) {
    auto instance = std::make_shared<T>();
    slot = instance.get();
    detail::OnResetStatics([instance]() mutable {
      instance.reset();
      detail::staticInstance<T> = nullptr;
    });
  }
  return *slot;
}

/// The T of `Static` if it has been made. For destructors, which should not bring a dropped one back.
template <class T>
T* StaticIfMade() {
  return detail::staticInstance<T>.load(std::memory_order_acquire);
}

void ResetStatics();

}  // namespace runtime
