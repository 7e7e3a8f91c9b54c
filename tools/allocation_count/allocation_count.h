#pragma once

#include <cstddef>

namespace allocation_count {

/// How often the calling thread has called operator new so far. A program that links this library has its
/// operator new and delete replaced by ones that count; the sanitizers bring their own, so it has no build
/// under them.
std::size_t OnThisThread();

}  // namespace allocation_count
