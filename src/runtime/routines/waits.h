#pragma once

#include <functional>

#include "runtime/routines/routine.h"

namespace runtime {

/// These ask at once and then every frame, so a wait that is already over costs no frame.
Routine WaitUntil(std::function<bool()> condition);
Routine WaitWhile(std::function<bool()> condition);
/// Gives up as well once `longestSeconds` of real time have passed, whatever the time scale.
Routine WaitWhile(std::function<bool()> condition, double longestSeconds);

Routine WaitFrames(int count);

}  // namespace runtime
