/*
 * Drives a routine from timer tasks. Execute starts RunRoutine and keeps only its failure, and
 * every run obeys one pause flag held in the runtime's statics.
 */
#include "foundation/commands/task_runner.h"

#include "foundation/logging/debug.h"
#include "runtime/core/statics.h"

namespace Utils::commands::CommandUtil {
namespace {

constexpr double kStepSeconds = 0.01;
constexpr double kPausePollSeconds = 0.1;

struct PauseSwitch {
  bool paused = false;
};

}  // namespace

runtime::Task<> RunRoutine(runtime::Routine sequence) {
  while (sequence.MoveNext()) {
    co_await runtime::Delay(kStepSeconds);
    // Sits between the delay and the next MoveNext, so a resumed run may step up to one poll
    // interval late.
    while (Paused()) {
      co_await runtime::Delay(kPausePollSeconds);
    }
  }
}

void Execute(runtime::Routine sequence) {
  RunRoutine(std::move(sequence)).ContinueWith([](const runtime::Task<>& run) {
    if (run.IsFaulted()) {
      Logging::Debug::LogException(run.Error());
    }
  });
}

bool Paused() { return runtime::Static<PauseSwitch>().paused; }

void SetPaused(bool paused) { runtime::Static<PauseSwitch>().paused = paused; }

}  // namespace Utils::commands::CommandUtil
