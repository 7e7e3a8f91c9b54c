/*
 * Endless routines turn polled input into events: one waits for an axis to be pressed and then let
 * go, the other for a global action, again and again. They run from enabling to disabling.
 */
#include "input/widgets/button_press_events.h"

#include "input/actions/global_input.h"
#include "runtime/input/input.h"
#include "runtime/ui/widgets/input_field.h"

namespace hfi::core::input {
namespace {

constexpr float kPressedAxisValue = 0.5F;

void Fire(const Event<BaseEventData&>& onPress) {
  AxisEventData event;
  onPress.Invoke(event);
}

}  // namespace

Routine EventOnButtonPress::watch() {
  while (true) {
    co_yield StepThrough(WaitUntil([this] { return isPressed(); }));
    if (OnDown) {
      Fire(OnPress);
    }
    co_yield StepThrough(WaitWhile([this] { return isPressed(); }));
    if (OnRelease) {
      Fire(OnPress);
    }
  }
}

// An axis at 0.5 counts as pressed, at 0.49 not. Selecting a plain text field during a press ends
// it.
bool EventOnButtonPress::isPressed() const {
  return EventSystem::Current() && !FindOn<runtime::PlainInputField>(SelectedObject()) &&
         runtime::Input::GetAxis(ActionName) >= kPressedAxisValue;
}

Routine EventOnGlobalButtonPress::watch() {
  while (true) {
    co_yield StepThrough(commands::Make<context::UntilGlobalInputAction>(ActionName));
    Fire(OnPress);
  }
}

}  // namespace hfi::core::input
