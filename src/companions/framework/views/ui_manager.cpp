#include "companions/framework/views/ui_manager.h"

namespace companions {

int& UIManager::firstTouchId() {
  struct FirstTouch {
    int id = -1;
  };
  return Static<FirstTouch>().id;
}

Ref<UIView> UIManager::showView(const Ref<UIView>& newView) {
  if (currentView) {
    currentView->TransitionOut();
  }
  currentView = newView;
  currentView->sceneObject().SetParent(uiContainer, Keep::LocalPose);
  if (backButton) {
    backButton->Refresh();
  }
  return currentView;
}

Ref<UIView> UIManager::showPopup(const Ref<UIView>& newView) {
  if (!modalBlocker) {
    modalBlocker = Instantiate(*modalBlockerTemplate, modalBlockerContainer);
  }
  if (currentPopup) {
    currentPopup->Hide();
    hiddenPopups.push_back(currentPopup);
  }
  currentPopup = newView;
  currentPopup->sceneObject().SetParent(popupContainer, Keep::LocalPose);
  return currentPopup;
}

void UIManager::hidePopup(const Ref<UIView>& popup) {
  // `popup` may be a reference to one of the members that change here.
  const Ref<UIView> closing = popup;
  if (closing && closing == currentPopup) {
    currentPopup = nullptr;
    closing->TransitionOut();
    if (!hiddenPopups.empty()) {
      currentPopup = hiddenPopups.back();
      hiddenPopups.pop_back();
      currentPopup->Show();
    }
  } else if (std::erase(hiddenPopups, closing) > 0) {
    closing->TransitionOut();
  }

  if (!currentPopup && hiddenPopups.empty() && modalBlocker) {
    std::exchange(modalBlocker, nullptr)->TransitionOut();
  }
}

void UIManager::confirmDialog(Callback callback, const std::string& title, const std::string& body,
                              const std::string& confirmButton, const std::string& cancelButton) {
  showPopupTemplate(confirmDialogTemplate)
      ->Init(title, body, confirmButton, cancelButton, std::move(callback));
}

void UIManager::confirmDialogWithClose(Callback callback, const std::string& title, const std::string& body,
                                       const std::string& confirmButton, const std::string& cancelButton) {
  showPopupTemplate(confirmDialogWithCloseTemplate)
      ->Init(title, body, confirmButton, cancelButton, std::move(callback));
}

void UIManager::okDialog(Callback callback, const std::string& title, const std::string& body,
                         const std::string& confirmButton) {
  showPopupTemplate(okDialogTemplate)->Init(title, body, confirmButton, "", std::move(callback));
}

}  // namespace companions
