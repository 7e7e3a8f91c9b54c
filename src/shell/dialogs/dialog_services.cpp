/*
 * Serves `DialogRenderer` with a shield against clicks, a stack that sets the depth of pop-ups,
 * and a back key event. The stack leaves showing and hiding to the dialog itself and only keeps
 * the list and the depths.
 */
#include "shell/dialogs/dialog_services.h"

#include <algorithm>

#include "foundation/util/list_util.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas_group.h"
#include "shell/dialogs/dialog_renderer.h"

namespace qiv::src::menus {
namespace {

void setDepth(const DialogRenderer& dialog, float depth) {
  Vector3 position = dialog.transform().LocalPosition();
  position.z = depth;
  dialog.transform().SetLocalPosition(position);
}

}  // namespace

void ClickShield::DisableClicks() { shield->SetBlocksRaycasts(true); }

void ClickShield::EnableClicks() { shield->SetBlocksRaycasts(false); }

Routine DialogRendererStack::ShowOnStack(Ref<DialogRenderer> dialog) {
  ClearEmpties();
  if (!dialog) co_return;
  co_yield dialog->Show();
  // The dialog may have been destroyed while it was being shown.
  if (!dialog) co_return;
  dialogs.push_back(dialog);
  // Counted after the push, so the first pop-up lies at -500 and the second at -1000, while 0 is
  // left for dialogs off the stack.
  setDepth(*dialog, stackZBuffer * static_cast<float>(dialogs.size()));
}

Routine DialogRendererStack::HideOnStack(Ref<DialogRenderer> dialog) {
  if (Utils::ListUtil::RemoveFirst(dialogs, dialog)) ClearEmpties();
  setDepth(*dialog, 0);
  co_yield dialog->HideAndWait();
}

void DialogRendererStack::ClearEmpties() {
  std::erase_if(dialogs, [](const Ref<DialogRenderer>& dialog) { return !dialog; });
}

void DialogRendererHardwareBackEvents::Update() {
  if (!runtime::Input::GetKeyDown(runtime::KeyCode::Escape)) return;
  const Ref<DialogRenderer> top = DialogRenderer::Top();
  // With no `Top` at all, the event fires as well.
  if (!top || top == GetComponentInParent<DialogRenderer>()) {
    onHardwareBack.Invoke();
  }
}

}  // namespace qiv::src::menus
