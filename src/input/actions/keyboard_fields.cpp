/*
 * Passes a text field's focus changes on as events once the base field has handled them, and polls
 * the keyboard's done state while focused.
 */
#include "input/actions/keyboard_fields.h"

#include "runtime/input/input.h"

namespace hfi::core::input {

void MobileKeyboardInputField::OnSelect(BaseEventData& event) {
  PlainInputField::OnSelect(event);
  onSelected.Invoke();
}

void MobileKeyboardInputField::OnDeselect(BaseEventData& event) {
  PlainInputField::OnDeselect(event);
  onDeselected.Invoke();
}

void MobileKeyboardInputField::Update() {
  if (!HasFocus() || !runtime::OnScreenKeyboard::Done()) return;
  // Listeners run before the text is cleared, so they can still read what was typed.
  onKeyboardSubmit.Invoke();
  if (clearOnSubmit) SetText("");
}

}  // namespace hfi::core::input
