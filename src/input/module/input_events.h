#pragma once

#include "input/detection/input_detector.h"
#include "input/ui_names.h"

namespace hfi::core::input::compositeModule {

/// Reports the presses and releases of one input id.
class EventsForButtonPressInput : public Component {
 public:
  std::string inputID;
  /// Presses then count only while the selectable is selected, and losing the selection is a release.
  bool mustBeSelected = false;
  /// Unless set, the one on its own object and the one on the event system's.
  Ref<Selectable> selectable;
  Ref<InputDetector> inputDetector;
  EngineEventBool onInputPressedChange;

 private:
  void Start() override;
  void Update() override;

  bool wasSelected = false;
};

class EventsForSelectionState : public Component,
                                public runtime::ISelectHandler,
                                public runtime::IDeselectHandler {
 public:
  void OnSelect(BaseEventData& /*event*/) override { onSelect.Invoke(); }
  void OnDeselect(BaseEventData& /*event*/) override { onDeselect.Invoke(); }

  Event<> onSelect;
  Event<> onDeselect;
};

/// Turns a toggle's change into one of two events that carry a number.
class IntEventsForToggleState : public Component {
 public:
  void Event_OnToggle(bool isOn) { (isOn ? onToggleOn : onToggleOff).Invoke(value); }
  EngineEventInt& OnToggleOn() { return onToggleOn; }
  EngineEventInt& OnToggleOff() { return onToggleOff; }

  int value = 0;
  EngineEventInt onToggleOn;
  EngineEventInt onToggleOff;
};

}  // namespace hfi::core::input::compositeModule
