/*
 * Holds the throwing ends of the collection templates and the bounds check that they share.
 */
#include "data/versioned/collection_support.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/format.h"

namespace Tessel::utils::detail {

void ThrowReadOnly() { throw runtime::NotSupportedException("Write operations not supported."); }

void ThrowDuplicateKey() {
  throw runtime::ArgumentException("An item with the same key has already been added.");
}

void ThrowModifiedDuringWalk() {
  throw runtime::InvalidOperationException("The collection was changed while it was being walked.");
}

void CheckRange(int index, int count, std::size_t size) {
  // The sum is taken in 64 bits, since index plus count could overflow an int. With 3 elements,
  // index 3 passes for count 0, as an insert at the end needs, and throws for count 1.
  if (index < 0 || count < 0 || std::cmp_greater(std::int64_t{index} + count, size)) {
    throw runtime::OutOfRangeException(
        runtime::Format("Index {0} (count {1}) is out of range for {2} elements.", index, count, size));
  }
}

}  // namespace Tessel::utils::detail
