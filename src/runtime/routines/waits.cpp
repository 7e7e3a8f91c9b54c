/*
 * Coroutines that yield once per frame until a test or a count is met; conditions are taken by
 * value, so they live in the coroutine for as long as it waits.
 */
#include "runtime/routines/waits.h"

#include "runtime/core/time.h"

namespace runtime {

Routine WaitUntil(std::function<bool()> condition) {
  while (!condition()) {
    co_yield NextFrame();
  }
}

Routine WaitWhile(std::function<bool()> condition) {
  while (condition()) {
    co_yield NextFrame();
  }
}

Routine WaitWhile(std::function<bool()> condition, double longestSeconds) {
  const double due = Time::RealtimeSinceStartup() + longestSeconds;
  while (condition() && Time::RealtimeSinceStartup() < due) {
    co_yield NextFrame();
  }
}

// Zero or a negative count yields nothing.
Routine WaitFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    co_yield NextFrame();
  }
}

}  // namespace runtime
