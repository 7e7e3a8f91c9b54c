#include "hub/widgets/toggle_widgets.h"

#include "runtime/input/input.h"
#include "runtime/ui/events/execute_events.h"
#include "shell/screens/back_key.h"

namespace ldg::ui {

void SimulateClick(runtime::Toggle& toggle) {
  runtime::PointerEventData click;
  runtime::ExecuteEvents::Execute(toggle.sceneObject(), &runtime::IPointerClickHandler::OnPointerClick,
                                  click);
}

void AndroidBackButtonHandler::Update() {
  if (!runtime::Input::GetKeyDown(runtime::KeyCode::Escape) || shell::BackKey::WasHandled()) return;
  const Ref<DialogRenderer> top = DialogRenderer::Top();
  if (!top) return;
  if (top.As<DefaultDialogRenderer>() || !top->Visible()) {
    onDefaultDialogBack.Invoke();
  } else {
    top->GoBack();
    Triggered = true;
  }
}

void DisableToggleOnDialogHidden::Awake() {
  toggle = GetComponent<runtime::Toggle>();
  backButtonHandler = Finder::TryFind<AndroidBackButtonHandler>();
}

void DisableToggleOnDialogHidden::Update() {
  const bool isVisible = dialogRenderer->Visible();
  if (std::exchange(wasVisible, isVisible) == isVisible || toggle->IsOn() == isVisible) return;
  SimulateClick(*toggle);
  if (backButtonHandler) {
    backButtonHandler->Consume();
  }
}

void FallbackToggle::LateUpdate() {
  const Ref<runtime::Toggle> toggle = GetComponent<runtime::Toggle>();
  if (!toggle->Group()->ActiveToggle()) {
    toggle->SetIsOn(true);
  }
}

void MatchAnimParamToToggleState::OnEnable() {
  if (!toggle) {
    toggle = GetComponent<runtime::Toggle>();
  }
  if (!animator) {
    animator = GetComponent<runtime::Animator>();
  }
  animator->SetBool(parameterName, toggle->IsOn());
}

}  // namespace ldg::ui
