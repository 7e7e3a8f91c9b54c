/*
 * Carries out the counted release: the decrement that reaches 0 runs the handler given at
 * construction.
 */
#include "engine/app/ref_counted.h"

#include <utility>

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"
#include "runtime/core/type_info.h"

namespace hfi::core::util {

RefCounted::RefCounted(CleanupHandler cleanupHandler) : cleanupHandler(std::move(cleanupHandler)) {
  // The parameter of the same name has been moved from by now, so the member has to be tested.
  if (!this->cleanupHandler) throw runtime::ArgumentException("A clean-up handler is required.");
}

void RefCounted::DecrementAndCleanup() {
  // The atomic decrement gives its own result to each caller, so of two threads going from 2 only
  // one sees 0. Going from 0 to -1 cleans up nothing.
  if (--refCount != 0) return;
  // The handler may destroy this object and its member with it, so a local copy is what runs.
  const CleanupHandler cleanup = cleanupHandler;
  cleanup(*this);
}

void RefCounted::ValidateRefCounts() const {
  if (refCount > 0) {
    runtime::Log::Error(runtime::Format(
        "Destructor called for {0}, but it still has outstanding references you need to fix this.", *this));
  } else if (refCount < 0) {
    runtime::Log::Warning(
        runtime::Format("Destructor called for {0}, but it has a negative reference count.", *this));
  }
}

std::string RefCounted::ToString() const { return runtime::TypeOf(*this).FullName(); }

}  // namespace hfi::core::util
