#pragma once

#include "input/actions/global_input.h"
#include "input/detection/input_detector.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/toggle.h"

namespace hfi::core {

/// A ready-made global action, registered from one frame after it is enabled until it is disabled.
class RegisterGlobalInputFunction : public Component {
 public:
  std::string inputId;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  virtual bool canExecuteFunction() const { return true; }
  virtual void executeFunction() = 0;
  virtual void onSuccess() {}
  virtual void onFailure() {}

 private:
  struct Registration {
    InputAction action;
    Ref<input::context::GlobalInputDispatcher> dispatcher;
  };

  Routine registerNextFrame();
  void execute();

  RoutineHandle registerRoutine;
  Transient<Registration> registration;
};

class TryClickButtonOnInput : public RegisterGlobalInputFunction {
 public:
  Ref<runtime::Button> button;
  bool ignoreInteractable = false;
  /// Also fails while the button could not be selected, as when it lies outside the active context.
  bool checkIfValidSelectable = false;
  Event<> onSuccessEvent;
  Event<> onFailureEvent;

 private:
  bool canExecuteFunction() const override;
  void executeFunction() override { button->onClick.Invoke(); }
  void onSuccess() override { onSuccessEvent.Invoke(); }
  void onFailure() override { onFailureEvent.Invoke(); }
};

class TryFlipToggleOnInput : public RegisterGlobalInputFunction {
 public:
  Ref<runtime::Toggle> toggle;
  Event<> onSuccessEvent;
  Event<> onFailureEvent;

 private:
  bool canExecuteFunction() const override;
  void executeFunction() override { toggle->SetIsOn(!toggle->IsOn()); }
  void onSuccess() override { onSuccessEvent.Invoke(); }
  void onFailure() override { onFailureEvent.Invoke(); }
};

/// Moves the scroll bar of the first scroll view below it by an axis, such as "PadScroll".
class ScrollOnAxisInput : public RegisterGlobalInputFunction {
 public:
  void Scroll() { executeFunction(); }

  /// In units per frame.
  float scrollMaxSpeed = 25;
  runtime::Axis scrollAxis = runtime::kVertical;

 private:
  void Start() override;
  void executeFunction() override;

  Ref<runtime::ScrollView> scrollRect;
  Ref<runtime::Scrollbar> scrollBar;
  Ref<input::InputDetector> inputDetector;
};

}  // namespace hfi::core

namespace lib::src::input::context {

/// Lets an input action or another event stand in for a click.
class ButtonClickPassthrough : public Component {
 public:
  void Event_ClickButton();

  Ref<runtime::Button> button;
};

}  // namespace lib::src::input::context
