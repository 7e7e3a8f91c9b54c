#pragma once

#include <cstdint>

#include "foundation/vocabulary.h"

/// Frees what it can when the system warns of low memory, and knows whether the device is a weak one.
class MemoryWatchdog : public Component {
 public:
  struct MemoryCleanupEvent {
    std::uint64_t MemoryBefore = 0;
    std::uint64_t MemoryAfter = 0;
  };

  static constexpr int lowMemoryMB = 1600;
  static constexpr int MIN_CPU_FREQUENCY = 1500;
  static constexpr int LOW_CPU_FREQUENCY = 1500;
  static constexpr int LOW_CORE_COUNT = 2;
  /// In seconds of unscaled time.
  static constexpr double COMMAND_REGISTRY_PURGE_FREQUENCY = 10000;

  bool isMemoryMinSpecDevice() const;
  bool IsCpuMinSpecDevice() const;

  bool forceMinSpec = false;
  /// Before anything is freed: the moment to drop caches.
  Event<> OnMemoryWarningResolution;
  Event<const MemoryCleanupEvent&> OnPostMemoryWarning;

 private:
  void Start() override;
  void Update() override;

  void SystemMemoryWarning();
  void resourcesUnloadComplete();

  bool cleanupRunning = false;
  std::uint64_t memoryBefore = 0;
  double nextCommandRegistryPurge = 0;
};

/// Frees memory on demand: audio clips, cached lookups, dead commands and dead listeners, and more on
/// request.
class FreeMemoryCommand : public Command {
 public:
  /// Flags.
  enum FreeMemoryOptions {
    None = 0,
    /// Takes at least a frame.
    UnloadUnusedResources = 1,
    /// Hands the heap's free pages back to the system.
    GarbageCollect = 2,
  };

  explicit FreeMemoryCommand(int freeMemoryOptions) : freeMemoryOptions(freeMemoryOptions) {}

 private:
  Routine execute() override;

  int freeMemoryOptions;
};
