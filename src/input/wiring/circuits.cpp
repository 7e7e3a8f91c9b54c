/*
 * Passes on one value of a bool, and gathers repeated calls into one event at the end of the
 * frame.
 */
#include "input/wiring/circuits.h"

#include "foundation/commands/command_util.h"

namespace hfi::core::input {

void TriggerIfTrueOrFalse::Event_AttemptTrigger(bool value) const {
  if (value == whenTrue) {
    onTrigger.Invoke();
  }
}

void EventAtEndOfFrameCircuit::Input_BeginEndOfFrameWait() {
  // Of three calls in a frame, the first two waits are interrupted and the third fires.
  if (*pending) {
    (*pending)->Interrupt();
  }
  *pending = commands::WithInterrupt(fireAtEndOfFrame());
  commands::CommandUtil::Execute(*pending);
}

Routine EventAtEndOfFrameCircuit::fireAtEndOfFrame() {
  co_yield WaitForEndOfFrame();
  Output_OnEndOfFrame.Invoke();
}

}  // namespace hfi::core::input
