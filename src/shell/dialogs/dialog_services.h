#pragma once

#include <vector>

#include "runtime/vocabulary.h"

namespace runtime {
class CanvasGroup;
}

namespace qiv::src::menus {

class DialogRenderer;

/// Swallows clicks while one dialog gives way to another. Every scene with dialogs needs one.
class ClickShield : public Component {
 public:
  void DisableClicks();
  void EnableClicks();

  /// Covers the screen.
  Ref<runtime::CanvasGroup> shield;
};

/// Gives each pop-up that is shown on the stack a depth nearer to the viewer than the one before.
class DialogRendererStack : public Component {
 public:
  Routine ShowOnStack(Ref<DialogRenderer> dialog);
  Routine HideOnStack(Ref<DialogRenderer> dialog);

  /// Oldest first.
  const std::vector<Ref<DialogRenderer>>& Dialogs() const { return dialogs; }
  /// Forgets the dialogs that have been destroyed.
  void ClearEmpties();

  float stackZBuffer = -500;

 private:
  std::vector<Ref<DialogRenderer>> dialogs;
};

/// Inside a dialog: turns the back key into an event, unless another dialog is `Top`.
class DialogRendererHardwareBackEvents : public Component {
 public:
  Event<> onHardwareBack;

 private:
  void Update() override;
};

}  // namespace qiv::src::menus
