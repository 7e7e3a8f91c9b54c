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
  /// Where the search lands on one of these, the first of `Replacements` that can be reached is taken
  /// instead: from a page's settings up to the tab of the page shown, not to whichever tab lies above.
  Selectables Replaced;
  Selectables Replacements;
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

/// On the top object of a screen with a way back in a corner, such as a page's arrow. Where a move finds
/// nothing, Up from a control below it leads to the way back if that lies wholly above, and Left does the
/// same from the leftmost controls but those at the foot of the screen; Down or Right from the way back lead
/// into the screen, to where the keys and the pad start, or else to the nearest control that lies that way.
class WayBackNavigation : public Component {
 public:
  Ref<input::Selectable> wayBack;
};

/// On a row of controls along the foot of the screen beneath the pages, such as the navigation bar. Left and
/// Right from a control outside it do not lead into it, where the search slanted down from the edge of a
/// page; Up and Down do, and the row's own controls lead along it as ever.
class ReachedOnlyUpOrDown : public Component {};

/// Beside the selectable of a scroll view that no control fills, such as the history of a chat, so that the
/// keys and the pad can read all of it. While it is selected, Up and Down scroll it, and lead on out of it
/// only once it rests at that end. It can be reached only while it holds more than it shows.
class ScrolledWhileSelected : public Component {};

}  // namespace hfi::core::input::ui::selectable::advancedNavigation

namespace hfi::core::input {

using ui::selectable::advancedNavigation::AdvancedSelectableNavigation;
using ui::selectable::advancedNavigation::ReachedOnlyUpOrDown;
using ui::selectable::advancedNavigation::ScrolledWhileSelected;
using ui::selectable::advancedNavigation::WayBackNavigation;

/// Whether keys or a pad may bring the selection to rest on an element.
bool IsValidForNavigation(const Ref<Selectable>& element);

/// Whether the control is its screen's way back. A screen that names no start does not begin there, where a
/// press would leave it at once, unless nothing else can be selected.
bool IsWayBack(const Ref<Selectable>& control);

/// Down from one of `controls`, with nothing below it, leads on to the first of `next` that can be reached:
/// a screen's main button, which a search straight down misses where it lies far to one side.
void LeadDownTo(const Selectables& controls, const Selectables& next);
/// The same upwards: to a button in the header, far to the right above the top row, rather than to the way
/// back at its left.
void LeadUpTo(const Selectables& controls, const Selectables& next);

}  // namespace hfi::core::input
