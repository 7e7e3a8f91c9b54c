#pragma once

#include <atomic>
#include <functional>
#include <string>

namespace hfi::core::util {

/// Counts the users of something that is given back explicitly, such as a loaded content bundle. The count
/// starts at 1 and says nothing about the object's own lifetime. Any thread may change it, and the
/// clean-up handler runs on the one that took it to 0.
class RefCounted {
 public:
  using CleanupHandler = std::function<void(RefCounted&)>;

  virtual ~RefCounted() = default;

  void IncrementRefCount() { ++refCount; }
  /// Never cleans up.
  void DecrementRefCount() { --refCount; }
  /// Cleans up when that was the last user. The handler may destroy the object.
  void DecrementAndCleanup();

  /// For the end of the object's life: logs a count that is not 0.
  void ValidateRefCounts() const;

  virtual std::string ToString() const;

  std::atomic<int> refCount = 1;
  std::string id;

 protected:
  explicit RefCounted(CleanupHandler cleanupHandler);

 private:
  CleanupHandler cleanupHandler;
};

}  // namespace hfi::core::util
