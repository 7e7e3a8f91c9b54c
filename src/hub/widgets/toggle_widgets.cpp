#include "hub/widgets/toggle_widgets.h"

#include <algorithm>

#include "runtime/input/input.h"
#include "runtime/ui/events/execute_events.h"
#include "shell/screens/back_key.h"
#include "shell/status/spinner.h"

namespace ldg::ui {

void SimulateClick(runtime::Toggle& toggle) {
  runtime::PointerEventData click;
  runtime::ExecuteEvents::Execute(toggle.sceneObject(), &runtime::IPointerClickHandler::OnPointerClick,
                                  click);
}

namespace {

/// The blocking sign keeps the keys from the dialogs under it, but the raw key read here passes it. A form
/// taken away while its request runs would leave the answer without the form that it belongs to.
bool IsBehindBusySign() {
  const auto spinner = Finder::TryFind<qiv::src::menus::QivSpinner>();
  return spinner && spinner->IsBlocking();
}

}  // namespace

void AndroidBackButtonHandler::Update() {
  if (!runtime::Input::GetKeyDown(runtime::KeyCode::Escape) || shell::BackKey::WasHandled()) return;
  if (IsBehindBusySign()) return;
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

void TabFollowsSection::Update() {
  // Between two dialogs, neither is visible for a few frames.
  constexpr float kLongestTransition = 0.3F;
  constexpr float kLongestFrame = 0.05F;

  runtime::Toggle& tab = *GetComponent<runtime::Toggle>();
  const bool isVisible = section->Visible();
  if (!std::exchange(wasVisible, isVisible) && isVisible && !tab.IsOn()) {
    SimulateClick(tab);
  }
  if (!tab.IsOn()) {
    secondsWithout.reset();
  } else if (isVisible || (secondsWithout && std::ranges::any_of(standIns, &DialogRenderer::Visible))) {
    secondsWithout = 0;
  } else if (secondsWithout) {
    *secondsWithout += std::min<float>(Time::UnscaledDeltaTime(), kLongestFrame);
    if (secondsWithout > kLongestTransition) tab.SetIsOn(false);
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
