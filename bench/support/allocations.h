#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

/// Reports, as the counter "allocations", how often an iteration called operator new on this thread.
/// Declare it after the warm-up, right before the benchmark's loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state;
  std::size_t before;
};
