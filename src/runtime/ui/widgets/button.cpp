/*
 * Brings clicks, submits and Space together in Press, which raises the event.
 */
#include "runtime/ui/widgets/button.h"

#include "runtime/input/input.h"

namespace runtime {

void Button::Press() {
  if (IsUsable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& event) {
  if (event.IsLeftButton()) Press();
}

void Button::OnSubmit(BaseEventData& event) {
  // Checked before Use, so an unusable button leaves the event unused.
  if (!IsUsable()) return;
  event.Use();
  Press();
}

void Button::OnUpdateSelected(BaseEventData& event) {
  if (Input::GetKeyDown(KeyCode::Space)) OnSubmit(event);
}

}  // namespace runtime
