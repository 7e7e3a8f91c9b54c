/*
 * Enabling starts a one-frame wait, after which a new action is registered with the global
 * dispatcher. When its event fires, execute tests the condition and runs either the function and
 * the success hook or the failure hook alone. Subclasses fill in those steps, and disabling takes
 * the action out again.
 */
#include "input/actions/input_functions.h"

#include "input/module/event_system_extensions.h"
#include "runtime/ui/widgets/scrollbar.h"

namespace hfi::core {

void RegisterGlobalInputFunction::OnEnable() { registerRoutine = StartRoutine(registerNextFrame()); }

void RegisterGlobalInputFunction::OnDisable() {
  // Stopped first, so that a component disabled during the wait does not register afterwards. In
  // that case the dispatcher below is null and nothing is removed.
  registerRoutine.Stop();
  const Registration ended = std::exchange(*registration, {});
  if (ended.dispatcher) ended.dispatcher->UnregisterInput(ended.action);
}

Routine RegisterGlobalInputFunction::registerNextFrame() {
  co_yield NextFrame{};
  *registration = {InputAction(inputId), input::GetOnEventSystem<input::context::GlobalInputDispatcher>()};
  // The dispatcher stores the event pointer, so this listener and the later removal both depend on
  // the action kept in the registration.
  registration->action.Action->AddListener(this, &RegisterGlobalInputFunction::execute);
  registration->dispatcher->RegisterInput(registration->action);
}

void RegisterGlobalInputFunction::execute() {
  if (!canExecuteFunction()) return onFailure();
  executeFunction();
  onSuccess();
}

bool TryClickButtonOnInput::canExecuteFunction() const {
  if (!button || !button->IsActiveAndEnabled() || !(button->Interactable() || ignoreInteractable))
    return false;
  return !checkIfValidSelectable || input::IsSelectionAllowed(input::EventSystem::Current(), button);
}

bool TryFlipToggleOnInput::canExecuteFunction() const {
  return toggle && toggle->IsActiveAndEnabled() && toggle->Interactable();
}

void ScrollOnAxisInput::Start() {
  scrollRect = GetComponentInChildren<runtime::ScrollView>();
  if (scrollRect) {
    scrollBar = scrollAxis == runtime::kVertical ? scrollRect->VerticalScrollbar()
                                                 : scrollRect->HorizontalScrollbar();
  }
  inputDetector = input::GetOnEventSystem<input::InputDetector>();
}

void ScrollOnAxisInput::executeFunction() {
  // Scroll is public and may be called before Start has filled these in.
  if (!scrollRect || !scrollRect->content || !scrollBar || !inputDetector) return;
  // The axis is read afresh here, because execute does not receive the value that the event
  // carries.
  const float amount = inputDetector->GetAxisValue(inputId);
  const float size = scrollRect->content->Size()[scrollAxis];
  if (runtime::Approximately(amount, 0) || size <= 0) return;

  const float sign = scrollBar->IsReversed() ? -1 : 1;
  // Dividing by the content's size turns units into a fraction of the bar: an amount of 1 at speed
  // 25 over 1000 units moves it by 0.025, or by -0.025 on a reversed bar.
  scrollBar->SetValue(scrollBar->Value() + amount * scrollMaxSpeed * sign / size);
}

}  // namespace hfi::core

namespace lib::src::input::context {

void ButtonClickPassthrough::Event_ClickButton() {
  // Invoking onClick directly goes past the button's own handling of clicks, so its state is
  // tested here.
  if (button && button->IsActiveAndEnabled() && button->Interactable()) button->onClick.Invoke();
}

}  // namespace lib::src::input::context
