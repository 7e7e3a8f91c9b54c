#include "allocation_count/allocation_count.h"

#include <cstdlib>
#include <new>

namespace {
/// Each thread counts its own, so that a count taken on one leaves out what the workers do meanwhile.
thread_local std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace allocation_count {

std::size_t OnThisThread() { return allocations; }

}  // namespace allocation_count
