#pragma once

#include <functional>
#include <string>

namespace hfi::core::util {

/// Counts the users of something that is given back explicitly, such as a loaded content bundle. The count
/// starts at 1 and says nothing about the object's own lifetime. Main thread only.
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

  int refCount = 1;
  std::string id;

 protected:
  explicit RefCounted(CleanupHandler cleanupHandler);

 private:
  CleanupHandler cleanupHandler;
};

}  // namespace hfi::core::util
