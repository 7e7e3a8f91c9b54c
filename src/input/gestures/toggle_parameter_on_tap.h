#pragma once

#include "input/gestures/multitouch.h"
#include "input/presses/press_filters.h"

/// Flips a flag of the animator on its object at a quick tap of exactly `tapCount` fingers, the first of
/// which passes the press filters there.
class ToggleParameterOnTap : public Component {
 public:
  std::string parameterName = "ComboPressed";
  int tapCount = 3;

 private:
  void OnAttached() override;
  void Start() override { StartRoutine(listen()); }
  Routine listen();

  void start(hfi::core::input::GestureStartedEvent& event);
  void end();
  void cancel() { gestureActive = false; }

  /// Noted at the start: a gesture that has ended has already lost a finger.
  Transient<hfi::core::input::PressPtr> firstTouch;
  double startTime = 0;
  bool gestureActive = false;
};
