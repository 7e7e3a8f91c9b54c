/*
 * Moves companion views on and off the screen and carries the answers of a dialog and the home
 * button back to the view concerned. Hiding and showing work on the local x alone, so a view keeps
 * its y and z. Popups and views are reached through the `UIManager` in the `Managers` registry.
 * The home button asks the current view whether leaving needs a question, then goes back at once
 * or after the answer 0.
 */
#include "companions/framework/views/ui_view.h"

#include "companions/framework/prompts/companion_behaviours.h"
#include "companions/framework/views/managers.h"
#include "companions/framework/views/ui_manager.h"
#include "runtime/animation/animator.h"

namespace companions {

void UIView::Hide() {
  constexpr float kOffScreen = 10000;
  moveTo(kOffScreen);
}

void UIView::Show() {
  // Both steps are needed: the first undoes `Hide`, and the second wakes an object that was
  // switched off.
  moveTo(0);
  sceneObject().SetActive(true);
}

void UIView::moveTo(float x) {
  Vector3 position = transform().LocalPosition();
  position.x = x;
  transform().SetLocalPosition(position);
}

void UIView::goBack() { Log::Info("[UIView] " + sceneObject().Name() + " has no go back overridden!", this); }

void UIView::TransitionOut() { Destroy(sceneObject()); }

void UIView::ClosePopup() { Managers::Get()->ui->hidePopup(this); }

void UIView::SetAnimationTrigger(const std::string& triggerName) {
  GetComponent<runtime::Animator>()->SetTrigger(triggerName);
}

void ShowPopup::showPopup() { Managers::Get()->ui->showPopupTemplate(popupTemplate); }

void ShowViewTemplate::Awake() { m = Managers::Get(); }

}  // namespace companions

namespace barrow {

using companions::Managers, companions::ShowKey, companions::UIView;

void ConfirmDialog::Init(const std::string& title, const std::string& body, const std::string& confirmButton,
                         const std::string& cancelButton, Callback callback) {
  ShowKey(titleLabel, title);
  ShowKey(bodyLabel, body);
  ShowKey(confirmButtonLabel, confirmButton);
  ShowKey(cancelButtonLabel, cancelButton);
  if (callback) {
    onConfirmClose = std::move(callback);
  }
}

void ConfirmDialog::closeModal(int returnValue) {
  // The copy keeps the running function alive if the handler replaces `onConfirmClose`, for
  // example through `Init`.
  const Callback mayClose = onConfirmClose;
  if (!mayClose || mayClose(*this, returnValue)) {
    ClosePopup();
  }
}

void HomeButtonView::Start() { m = Managers::Get(); }

companions::UIManager& HomeButtonView::ui() {
  if (!m) m = Managers::Get();
  return *m->ui;
}

void HomeButtonView::Refresh() { sceneObject().SetActive(ui().currentView->showGoBack()); }

void HomeButtonView::OnHomeButtonClicked() {
  const UIView& view = *ui().currentView;
  if (!view.needsConfirmationToGoBack()) {
    goBack();
    return;
  }
  // Holds the button, not the view, so the view that goes back is the one current when the answer
  // comes. It answers true for either button, so the dialog may close on a cancel too.
  const auto onAnswer = [button = Ref(*this)](UIView& /*dialog*/, int answer) {
    if (answer == 0) {
      button->goBack();
    }
    return true;
  };
  ui().confirmDialog(onAnswer, view.getConfirmOnExitTitle(), view.getConfirmOnExitBody(), "OK", "Cancel");
}

void HomeButtonView::goBack() { ui().currentView->goBack(); }

}  // namespace barrow
