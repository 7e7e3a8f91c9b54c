/*
 * Releases memory in two ways: in answer to the system's warning, and through a command. Both drop
 * the caches first and purge dead commands and listeners last, with the unloading of unused
 * resources in between. The watchdog is told by an event when the unload ends, while the command
 * waits for it frame by frame. Apart from that, the watchdog purges dead commands at a long
 * interval.
 */
#include "engine/app/memory_watchdog.h"

#include <malloc.h>

#include "engine/app/memory_tracker.h"
#include "engine/events/event_dispatcher.h"
#include "foundation/commands/command_registry.h"
#include "runtime/assets/resources.h"
#include "runtime/audio/audio_controller.h"
#include "runtime/device/application.h"

namespace Application = runtime::Application;
namespace CommandRegistry = hfi::core::commands::CommandRegistry;

namespace {

void DropCaches() {
  if (auto* audio = runtime::AudioController::Current()) {
    audio->UnloadAllClips();
  }
  Finder::ClearCache();
}

void ForgetTheDead() {
  CommandRegistry::PurgeDeadCommands();
  if (const auto dispatcher = Finder::TryFind<hfi::core::events::EventDispatcher>()) {
    dispatcher->Cleanup();
  }
}

}  // namespace

bool MemoryWatchdog::isMemoryMinSpecDevice() const {
  // The limit itself is not low: 1599 MB counts as weak, 1600 MB does not.
  return forceMinSpec || Application::System().memoryMegabytes < lowMemoryMB;
}

bool MemoryWatchdog::IsCpuMinSpecDevice() const {
  const runtime::SystemInfo& system = Application::System();
  // Both must hold: 1400 MHz with 2 cores is weak, 1400 MHz with 4 cores is not.
  return system.processorMegahertz < MIN_CPU_FREQUENCY && system.processorCount <= LOW_CORE_COUNT;
}

void MemoryWatchdog::Start() {
  nextCommandRegistryPurge = Time::UnscaledNow() + COMMAND_REGISTRY_PURGE_FREQUENCY;
  Application::LowMemory().AddListener(this, &MemoryWatchdog::SystemMemoryWarning);
}

void MemoryWatchdog::Update() {
  if (Time::UnscaledNow() < nextCommandRegistryPurge) return;
  nextCommandRegistryPurge = Time::UnscaledNow() + COMMAND_REGISTRY_PURGE_FREQUENCY;
  CommandRegistry::PurgeDeadCommands();
}

void MemoryWatchdog::SystemMemoryWarning() {
  // Further warnings are ignored until resourcesUnloadComplete clears the flag, so memoryBefore is
  // not overwritten during a cleanup.
  if (std::exchange(cleanupRunning, true)) return;
  // Read before the listeners run, so that what they free shows in the difference. In development
  // builds both figures are 0.
  memoryBefore = MemoryTracker::GetReportableMemoryUsage();
  runtime::RunLogged([this] { OnMemoryWarningResolution.Invoke(); }, this);
  DropCaches();
  runtime::Resources::UnloadUnused()->completed.AddListener(this, &MemoryWatchdog::resourcesUnloadComplete);
}

void MemoryWatchdog::resourcesUnloadComplete() {
  cleanupRunning = false;
  runtime::RunLogged(ForgetTheDead, this);
  // Without listeners there is no need for a second measurement.
  if (OnPostMemoryWarning.ListenerCount() == 0) return;
  const MemoryCleanupEvent cleanup{memoryBefore, MemoryTracker::GetReportableMemoryUsage()};
  runtime::RunLogged([&] { OnPostMemoryWarning.Invoke(cleanup); }, this);
}

Routine FreeMemoryCommand::execute() {
  const bool unload = (freeMemoryOptions & UnloadUnusedResources) != 0;
  DropCaches();
  if (unload) {
    const auto unloading = runtime::Resources::UnloadUnused();
    // The steps below start only once the unload is done, so the trim can also return heap memory
    // that the unload freed.
    while (!unloading->IsDone()) {
      co_yield NextFrame();
    }
  }
  if ((freeMemoryOptions & GarbageCollect) != 0) {
    // The combination is only warned about; both steps are still carried out.
    if (unload) {
      Log::Warning(
          "Using both FreeMemoryOptions.UnloadUnusedResources & FreeMemoryOptions.GarbageCollect is not "
          "recommneded.");
    }
    malloc_trim(0);
  }
  ForgetTheDead();
}
