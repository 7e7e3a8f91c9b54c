#include "engine/app/memory_watchdog.h"

#include "runtime/device/application.h"
#include "support/runtime_test.h"

namespace {

using runtime::Application::NotifyLowMemory;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

using MemoryTest = RuntimeTest;

TEST_F(MemoryTest, WarningsDuringACleanupAreIgnoredAndAFailingListenerDoesNotEndIt) {
  auto& watchdog = Spawn<MemoryWatchdog>();
  std::vector<std::pair<std::uint64_t, std::uint64_t>> cleanups;
  const auto before = watchdog.OnMemoryWarningResolution.Subscribe([&] {
    device->memory.usedBytes -= 100;
    throw FormatException("bad listener");
  });
  const auto after = watchdog.OnPostMemoryWarning.Subscribe(
      [&](const auto& cleanup) { cleanups.emplace_back(cleanup.MemoryBefore, cleanup.MemoryAfter); });
  device->memory.usedBytes = 500;
  RunFrames();

  NotifyLowMemory();
  NotifyLowMemory();
  RunFrames(2);
  EXPECT_THAT(cleanups, ElementsAre(Pair(500, 400)));

  NotifyLowMemory();
  RunFrames(2);
  EXPECT_THAT(cleanups, SizeIs(2));
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
}

TEST_F(MemoryTest, WeakDevicesLieJustBelowTheLimits) {
  const auto& watchdog = Spawn<MemoryWatchdog>();
  device->system = {.processorCount = 2, .processorMegahertz = 1499, .memoryMegabytes = 1599};
  EXPECT_TRUE(watchdog.isMemoryMinSpecDevice());
  EXPECT_TRUE(watchdog.IsCpuMinSpecDevice());
  device->system = {.processorCount = 2, .processorMegahertz = 1500, .memoryMegabytes = 1600};
  EXPECT_FALSE(watchdog.isMemoryMinSpecDevice());
  EXPECT_FALSE(watchdog.IsCpuMinSpecDevice());
  device->system = {.processorCount = 3, .processorMegahertz = 1499};
  EXPECT_FALSE(watchdog.IsCpuMinSpecDevice());
}

TEST_F(MemoryTest, OnlyUnloadingTakesAFrame) {
  EXPECT_FALSE(Start(Make<FreeMemoryCommand>(FreeMemoryCommand::GarbageCollect)).IsRunning());
  const RoutineHandle both = Start(
      Make<FreeMemoryCommand>(FreeMemoryCommand::UnloadUnusedResources | FreeMemoryCommand::GarbageCollect));
  EXPECT_TRUE(both.IsRunning());
  ASSERT_TRUE(RunUntil([&] { return !both.IsRunning(); }));
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), SizeIs(1));
}

}  // namespace
