#pragma once

#include <cstdint>

/// Follows the process's use of memory, in bytes, from one `UpdateMemory` to the next.
class MemoryTracker {
 public:
  static std::uint64_t GetCurrentMemoryUsage();
  static std::uint64_t GetFreeMemory();
  /// 0 in development builds, whose figures would mislead.
  static std::uint64_t GetReportableMemoryUsage();
  /// There is no profiler.
  static std::uint64_t GetCurrentProfilerMemoryUsage() { return 0; }

  void UpdateMemory();
  void Reset() { *this = {}; }

  std::uint64_t CurrentMemoryUsage = 0;
  std::uint64_t FreeMemory = 0;
  std::uint64_t MinMemoryUsage = 0;
  std::uint64_t MaxMemoryUsage = 0;
  std::uint64_t ProfilerMemoryUsage = 0;
};
