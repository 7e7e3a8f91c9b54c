/*
 * Holds the rules for where keys and a pad may take the selection. It looks up an element's
 * settings by direction, tests whether an element can be selected, and writes the targets that are
 * tried once a search finds nothing.
 */
#include "input/navigation/advanced_selectable_navigation.h"

#include <fmt/format.h>

#include "runtime/ui/widgets/scroll_view.h"

namespace hfi::core::input {
namespace ui::selectable::advancedNavigation {

const DirectionalNavigationData& AdvancedSelectableNavigation::GetNavDataByDirection(
    MoveDirection navDirection) const {
  switch (navDirection) {
    case MoveDirection::Left:
      return NavigateLeft;
    case MoveDirection::Up:
      return NavigateUp;
    case MoveDirection::Right:
      return NavigateRight;
    case MoveDirection::Down:
      return NavigateDown;
    case MoveDirection::None:
      break;
  }
  // Reached for `None` and for a value outside the enumeration.
  throw OutOfRangeException(
      fmt::format("navDirection {} is not a direction.", static_cast<int>(navDirection)));
}

}  // namespace ui::selectable::advancedNavigation

bool IsValidForNavigation(const Ref<Selectable>& element) {
  if (!element || !element->IsActiveAndEnabled() || element->navigation.mode == Navigation::Mode::None)
    return false;
  // An element with this marker also needs a scroll view whose content overflows vertically;
  // otherwise it is skipped even if interactable.
  if (element->GetComponent<ScrolledWhileSelected>()) {
    const auto view = element->GetComponent<runtime::ScrollView>();
    if (!view || !view->Overflows(runtime::kVertical)) return false;
  }
  if (element->IsInteractable()) return true;
  const auto advanced = element->GetComponent<AdvancedSelectableNavigation>();
  // An element that is not interactable passes only if it carries the component with this flag
  // set.
  return advanced && advanced->AllowSelectionWhenNoninteractable;
}

bool IsWayBack(const Ref<Selectable>& control) {
  const auto screen = control ? control->GetComponentInParent<WayBackNavigation>() : nullptr;
  return screen && screen->wayBack == control;
}

void LeadDownTo(const Selectables& controls, const Selectables& next) {
  for (const Ref<Selectable>& control : controls) {
    // Adds the component where it is missing and otherwise changes just this list, replacing what
    // an earlier call put there. The controls must not be null.
    control->sceneObject()
        .GetOrAddComponent<AdvancedSelectableNavigation>()
        .NavigateDown.TargetsBeyondTheSearch = next;
  }
}

void LeadUpTo(const Selectables& controls, const Selectables& next) {
  for (const Ref<Selectable>& control : controls) {
    control->sceneObject()
        .GetOrAddComponent<AdvancedSelectableNavigation>()
        .NavigateUp.TargetsBeyondTheSearch = next;
  }
}

}  // namespace hfi::core::input
