/*
 * Compares button and selection state frame by frame and sends true for a press and false for a
 * release.
 */
#include "input/module/input_events.h"

namespace hfi::core::input::compositeModule {

void EventsForButtonPressInput::Start() {
  if (!inputDetector) inputDetector = GetOnEventSystem<InputDetector>();
  if (!selectable) selectable = GetComponent<Selectable>();
}

void EventsForButtonPressInput::Update() {
  if (!inputDetector) return;
  const bool selected = selectable && ObjectOf(selectable) == SelectedObject();
  if (inputDetector->ButtonWasPressed(inputID) && (selected || !mustBeSelected)) {
    onInputPressedChange.Invoke(true);
  }
  // Checked after the press, so a press and release within one frame send true, then false.
  // wasSelected still holds the last frame's state here.
  if (inputDetector->ButtonWasReleased(inputID) || (mustBeSelected && wasSelected && !selected)) {
    onInputPressedChange.Invoke(false);
  }
  wasSelected = selected;
}

}  // namespace hfi::core::input::compositeModule
