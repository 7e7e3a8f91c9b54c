/*
 * Reads the thread's allocation count at construction and again at destruction, and reports the
 * difference as an average per iteration.
 */
#include "support/allocations.h"

#include "allocation_count/allocation_count.h"

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state(state), before(allocation_count::OnThisThread()) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocation_count::OnThisThread() - before);
  state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
