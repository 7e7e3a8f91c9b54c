#pragma once

#include <memory>

#include "foundation/commands/interruption.h"
#include "input/ui_names.h"

// Adapters that a builder puts between one component's event and another's method.
namespace hfi::core::input {

/// Splits a bool into two events.
class BoolEvents : public Component {
 public:
  void Input_BoolValue(bool value) const { (value ? Output_OnInputTrue : Output_OnInputFalse).Invoke(); }

  Event<> Output_OnInputTrue;
  Event<> Output_OnInputFalse;
};

/// Passes a bool on negated.
class InvertBool : public Component {
 public:
  void Input_BoolValue(bool value) const { Output_InverseValue.Invoke(!value); }

  EngineEventBool Output_InverseValue;
};

/// Lets one of a bool's two values through.
class TriggerIfTrueOrFalse : public Component {
 public:
  void Event_AttemptTrigger(bool value) const;

  bool whenTrue = true;
  Event<> onTrigger;
};

/// Turns any number of calls in a frame into one event at its end, even if the object is inactive by then.
class EventAtEndOfFrameCircuit : public Component {
 public:
  void Input_BeginEndOfFrameWait();

  Event<> Output_OnEndOfFrame;

 private:
  Routine fireAtEndOfFrame();

  Transient<std::shared_ptr<commands::InterruptableCommand>> pending;
};

}  // namespace hfi::core::input
