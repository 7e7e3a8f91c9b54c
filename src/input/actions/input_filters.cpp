/*
 * Two filters that sit between an input and its listeners and drop what comes too soon. One
 * measures unscaled time and blocks everything, the other uses Time::Now and blocks a single
 * direction.
 */
#include "input/actions/input_filters.h"

#include "foundation/lookup/finder.h"
#include "input/navigation/selection_navigators.h"

namespace hfi::core::input {

void InputCooldownPassThrough::PassThrough(float value) {
  const double now = Time::UnscaledNow();
  // Dropped inputs do not extend the wait. With a cooldown of 0.5 and a pass at 10.0, 10.4 is
  // dropped and 10.6 passes.
  if (now <= lastInput + cooldown) return;
  inputAction.Invoke(value);
  lastInput = now;
}

void DelayRepeatedInputDirection::Event_HandleInput(float direction) {
  if (!selectionNavigator || std::abs(direction) < minInputThreshold) return;
  const int sign = direction < 0 ? -1 : 1;
  // After -0.9 passes, another -0.9 waits, but 0.9 passes at once and becomes the blocked
  // direction.
  if (sign == preventInputDirection && Time::Now() < preventedUntil) return;

  OnValidInput.Invoke(direction);
  preventInputDirection = sign;
  preventedUntil = Time::Now() + selectionNavigator->RepeatDelay();
}

void DelayRepeatedInputDirection::Start() {
  selectionNavigator = Finder::FindOrThrow<compositeModule::navigation::AxialSelectionNavigator>();
}

}  // namespace hfi::core::input
