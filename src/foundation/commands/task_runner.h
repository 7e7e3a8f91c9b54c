#pragma once

#include "runtime/core/task.h"
#include "runtime/routines/routine.h"

/// Steps a routine from timers, independent of any scene object. What the routine yields is ignored, so it
/// has to run its children with `StepThrough`. Main thread only.
namespace Utils::commands::CommandUtil {

/// The first step runs inside the call, the others at least 10 ms of real time apart. A step that throws
/// fails the task.
runtime::Task<> RunRoutine(runtime::Routine sequence);
/// The same without waiting; a failure is logged.
void Execute(runtime::Routine sequence);

/// While paused, which is while a save file is being written, no run takes a step after its first.
bool Paused();
void SetPaused(bool paused);

}  // namespace Utils::commands::CommandUtil
