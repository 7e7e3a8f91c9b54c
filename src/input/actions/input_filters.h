#pragma once

#include "input/ui_names.h"

namespace hfi::core::input {

namespace compositeModule::navigation {
class AxialSelectionNavigator;
}

/// Passes an input on, and then drops inputs for a while.
class InputCooldownPassThrough : public Component {
 public:
  void PassThrough(float value);

  /// In unscaled seconds.
  float cooldown = 0;
  EngineEventFloat inputAction;

 private:
  double lastInput = 0;
};

/// Passes a held direction on at the pace at which navigation first repeats, and the opposite one at once.
class DelayRepeatedInputDirection : public Component {
 public:
  void Event_HandleInput(float direction);

  std::string inputAxis;
  float minInputThreshold = 0.8F;
  EngineEventFloat OnValidInput;

 private:
  void Start() override;

  Ref<compositeModule::navigation::AxialSelectionNavigator> selectionNavigator;
  int preventInputDirection = 0;
  double preventedUntil = 0;
};

}  // namespace hfi::core::input
