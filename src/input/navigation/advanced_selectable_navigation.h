#pragma once

#include "input/ui_names.h"

namespace hfi::core::input::ui::selectable::advancedNavigation {

struct DirectionalNavigationData {
  /// The first that can be selected is taken.
  Selectables TargetSelectables;
  bool FallbackToAutomaticSearchBehaviour = true;
  /// Tried as the targets are when the search finds nothing, as from the last row of a grid to the button
  /// that lies far to one side below it.
  Selectables TargetsBeyondTheSearch;
};

/// Refines navigation from and to the selectable on its object.
class AdvancedSelectableNavigation : public Component {
 public:
  /// Throws for no direction.
  const DirectionalNavigationData& GetNavDataByDirection(MoveDirection navDirection) const;
  Ref<input::Selectable> Selectable() const { return GetComponent<input::Selectable>(); }

  bool AllowSelectionWhenNoninteractable = false;
  /// Searches leave from here instead of from the element's centre.
  Ref<Transform> SourceSelectionCenter;
  DirectionalNavigationData NavigateLeft;
  DirectionalNavigationData NavigateRight;
  DirectionalNavigationData NavigateUp;
  DirectionalNavigationData NavigateDown;
};

}  // namespace hfi::core::input::ui::selectable::advancedNavigation

namespace hfi::core::input {

using ui::selectable::advancedNavigation::AdvancedSelectableNavigation;

/// Whether keys or a pad may bring the selection to rest on an element.
bool IsValidForNavigation(const Ref<Selectable>& element);

/// Down from one of `controls`, with nothing below it, leads on to the first of `next` that can be reached:
/// a screen's main button, which a search straight down misses where it lies far to one side.
void LeadDownTo(const Selectables& controls, const Selectables& next);

}  // namespace hfi::core::input
