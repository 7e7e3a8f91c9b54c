#pragma once

#include "input/ui_names.h"

namespace hfi::core::input {

/// While its element is selected, Tab moves the selection in one direction and Shift+Tab in the opposite
/// one. Without it, Tab follows the order of the active context.
class TabNavigation : public Component {
 public:
  Ref<Selectable> GetNext() const { return GetNext(FindOn<Selectable>(SelectedObject())); }
  Ref<Selectable> GetPrevious() const { return GetPrevious(FindOn<Selectable>(SelectedObject())); }
  Ref<Selectable> GetNext(const Ref<Selectable>& current) const;
  Ref<Selectable> GetPrevious(const Ref<Selectable>& current) const;

  MoveDirection desiredDirection = MoveDirection::Down;
  /// Unless set, the one on its own object.
  Ref<Selectable> selectable;

 private:
  void Start() override;
  void LateUpdate() override;
  void tab();

  bool wasSelected = false;
};

}  // namespace hfi::core::input
