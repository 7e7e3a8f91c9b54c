#pragma once

#include "input/dispatch/ui_event_dispatcher.h"

namespace hfi::core::input::compositeModule::eventDispatch {

/// Sends move, submit and cancel to the selected object, stopping at the first that is used.
class SelectedObjectEventDispatcher : public UIEventDispatcher {
 public:
  bool DispatchEvents(const InputDetector& inputDetector, EventSystem& eventSystem) override;

  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  std::string horizontalMoveAxis = "Horizontal";
  std::string verticalMoveAxis = "Vertical";
  float moveEventsAllowedPerSecond = 10;
  float moveVectorDeadzone = 0.6F;
  /// Sliders and the like still hear of moves, but moving the selection is left to the navigator.
  bool suppressSelectableNavigation = true;

  /// What a selected element's own navigation is while it handles a move: it leads nowhere.
  static const Navigation ExplicitNoNavigation;

 private:
  bool move(const InputDetector& inputDetector, const Ref<SceneObject>& selected);
  void sendMove(const Ref<SceneObject>& selected, AxisEventData& event) const;

  bool continuousMovement = false;
  double lastMoveEventTime = 0;
};

}  // namespace hfi::core::input::compositeModule::eventDispatch
