/*
 * Samples the runtime's memory figures and keeps the lowest and highest usage seen.
 */
#include "engine/app/memory_tracker.h"

#include <algorithm>

#include "runtime/device/application.h"
#include "runtime/device/device.h"

std::uint64_t MemoryTracker::GetCurrentMemoryUsage() { return runtime::Device::Current().Memory().usedBytes; }

std::uint64_t MemoryTracker::GetFreeMemory() { return runtime::Device::Current().Memory().freeBytes; }

std::uint64_t MemoryTracker::GetReportableMemoryUsage() {
  return runtime::Application::ProductInfo().developmentBuild ? 0 : GetCurrentMemoryUsage();
}

void MemoryTracker::UpdateMemory() {
  CurrentMemoryUsage = GetCurrentMemoryUsage();
  FreeMemory = GetFreeMemory();
  ProfilerMemoryUsage = GetCurrentProfilerMemoryUsage();
  // 0 stands for "no sample yet"; a plain minimum would stay at 0 for good. Samples of 300, 200
  // and 400 leave a minimum of 200 and a maximum of 400.
  MinMemoryUsage = MinMemoryUsage == 0 ? CurrentMemoryUsage : std::min(MinMemoryUsage, CurrentMemoryUsage);
  MaxMemoryUsage = std::max(MaxMemoryUsage, CurrentMemoryUsage);
}
