/*
 * Decides which presses raise the success or failure event. While enabled,
 * FilteredPressEventActions listens to the manager, drops the phases it is not set to handle and
 * passes the press to CheckConditions, which asks the filters.
 */
#include "input/presses/press_filters.h"

#include "engine/events/event_extensions.h"

namespace hfi::core::input {

bool FilterPressByTouch::Matches(const PressPtr& /*press*/) const {
  return InputManager::Find().Cursor().has_value() == (RespondsTo == PressType::Click);
}

bool FilterPressWithinHierarchy::Matches(const PressPtr& press) const {
  // Reading Up() may sample the frame first. A press that came up elsewhere fails, even if it went
  // down here.
  return press && (press->Up() ? *press->Up() : press->Down()).Contains(transform());
}

bool MouseButtonFilter::Matches(const PressPtr& press) const {
  const auto* mousePress = dynamic_cast<const MousePress*>(press.get());
  // The button's value is the bit's position: flags of 5 accept buttons 0 and 2, whose bits are 1
  // and 4, but not button 1.
  return mousePress && (mouseFlags & (1 << static_cast<int>(mousePress->Button()))) != 0;
}

void FilteredPressEventActions::OnEnable() {
  // Only a reference that was never set is filled in. One whose manager has been destroyed keeps
  // its id and disables the component below.
  if (!inputManager.Id()) {
    inputManager = InputManager::Find();
  }
  if (!inputManager) return SetEnabled(false);
  events::AddListener<PressEvent>(inputManager, this, &FilteredPressEventActions::CheckPress);
}

void FilteredPressEventActions::OnDisable() {
  if (inputManager) {
    events::RemoveListeners(inputManager, this);
  }
}

void FilteredPressEventActions::CheckPress(const PressEvent& event) const {
  if (!IsActiveAndEnabled()) return;
  if (!handlePressStart && dynamic_cast<const PressStartedEvent*>(&event)) return;
  if (!handlePressEnd && dynamic_cast<const PressEndedEvent*>(&event)) return;
  CheckConditions(event.Press);
}

}  // namespace hfi::core::input
