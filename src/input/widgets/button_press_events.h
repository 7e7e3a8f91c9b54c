#pragma once

#include <string>

#include "input/ui_names.h"

namespace hfi::core::input {

/// Reports each press of a named input, whatever context is active, except while a plain text field is
/// selected.
class EventOnButtonPress : public Component {
 public:
  std::string ActionName = "Submit";
  bool OnDown = false;
  bool OnRelease = true;
  Event<BaseEventData&> OnPress;

 private:
  void OnEnable() override { StartRoutine(watch()); }
  void OnDisable() override { StopAllRoutines(); }

  Routine watch();
  bool isPressed() const;
};

/// Reports each firing of a global input action.
class EventOnGlobalButtonPress : public Component {
 public:
  std::string ActionName = "Submit";
  Event<BaseEventData&> OnPress;

 private:
  void OnEnable() override { StartRoutine(watch()); }
  void OnDisable() override { StopAllRoutines(); }

  Routine watch();
};

}  // namespace hfi::core::input
