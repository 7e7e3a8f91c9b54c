#include "hub/hints/pointer_enter_exit_button.h"

#include "runtime/input/input.h"

namespace utils {

namespace {

using runtime::Input;

bool IsAnythingHeld() { return Input::GetMouseButton(runtime::MouseButton::Left) || Input::TouchCount() > 0; }

}  // namespace

void PointerEnterExitButton::Start() {
  button = GetComponent<runtime::Button>();
  buttonAnimator = GetComponent<runtime::Animator>();
}

void PointerEnterExitButton::OnMouseEnter() {
  // A mouse that is let go enters anew, before the release has been acted on.
  setTapHovering(tapHovering || IsAnythingHeld());
  onPointerEnter.Invoke();
}

void PointerEnterExitButton::OnMouseExit() { StartRoutine(leave()); }

void PointerEnterExitButton::OnPointerUp(runtime::PointerEventData& /*event*/) {
  // Only a press that began here ends here, and the button answers that itself.
  setTapHovering(false);
}

void PointerEnterExitButton::Update() {
  if (!tapHovering || IsAnythingHeld()) return;
  setTapHovering(false);
  button->Press();
}

Routine PointerEnterExitButton::leave() {
  // A lifted finger leaves before it is known to be gone.
  co_yield WaitFrames(2);
  setTapHovering(false);
  onPointerExit.Invoke();
}

void PointerEnterExitButton::setTapHovering(bool hovering) {
  tapHovering = hovering;
  if (buttonAnimator) {
    buttonAnimator->SetBool(pressedParam, hovering);
  }
}

}  // namespace utils
