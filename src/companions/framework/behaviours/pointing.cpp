/*
 * Keeps the table's tooltips away under a prompt, and turns a group of toggles into two events,
 * for some on and none on.
 */
#include "companions/framework/behaviours/pointing.h"

#include <algorithm>

#include "companions/framework/screen_controller.h"
#include "runtime/ui/widgets/toggle.h"

namespace companions {

// Leaving is never held back, or a tooltip that a prompt had opened over would stay for good.
void CompanionsColliderTooltip::OnMouseEnter() {
  if (Finder::FindOrThrow<ScreenController>().IsWorldSpaceInteractable()) {
    LdgColliderTooltip::OnMouseEnter();
  }
}

void EventsForChildToggles::OnEnable() {
  childToggles = GetComponentsInChildren<runtime::Toggle>();
  for (const Ref<runtime::Toggle>& toggle : childToggles) {
    // Each enabling comes through here, so the old listener goes first, or one change would be
    // reported twice.
    toggle->onValueChanged.RemoveListeners(this);
    toggle->onValueChanged.AddListener(this, &EventsForChildToggles::onToggled);
  }
  (countSelected() > 0 ? onHasAnySelected : onHasNoneSelected).Invoke();
}

void EventsForChildToggles::onToggled(bool toggled) const {
  // Counted after the change: switching on with a count of 1 means the first, while a third one
  // raises nothing.
  if (countSelected() == (toggled ? 1 : 0)) {
    (toggled ? onHasAnySelected : onHasNoneSelected).Invoke();
  }
}

int EventsForChildToggles::countSelected() const {
  return static_cast<int>(
      std::ranges::count_if(childToggles, [](const auto& toggle) { return toggle && toggle->IsOn(); }));
}

}  // namespace companions
