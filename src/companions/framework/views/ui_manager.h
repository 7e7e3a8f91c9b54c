#pragma once

#include <string>
#include <vector>

#include "companions/framework/views/ui_view.h"

namespace companions {

/// Shows one full-screen view, and over it a stack of popups of which only the top one is on the screen.
class UIManager : public Component {
 public:
  using Callback = barrow::ConfirmDialog::Callback;

  /// The only pointer that drags are accepted from: -1 until a manager has woken, and then 0.
  static int& firstTouchId();

  Ref<UIView> showView(const Ref<UIView>& newView);
  Ref<UIView> showPopup(const Ref<UIView>& newView);
  /// Closes a popup wherever it lies in the stack.
  void hidePopup(const Ref<UIView>& popup);

  template <std::derived_from<UIView> View>
  Ref<View> showViewTemplate(const Ref<View>& viewTemplate) {
    View& view = Instantiate(*viewTemplate, uiContainer);
    showView(view);
    return view;
  }

  template <std::derived_from<UIView> View>
  Ref<View> showPopupTemplate(const Ref<View>& popupTemplate) {
    View& popup = Instantiate(*popupTemplate, popupContainer);
    showPopup(popup);
    return popup;
  }

  /// These take text keys, and the callback may be empty.
  void confirmDialog(Callback callback, const std::string& title, const std::string& body,
                     const std::string& confirmButton, const std::string& cancelButton);
  void confirmDialogWithClose(Callback callback, const std::string& title, const std::string& body,
                              const std::string& confirmButton, const std::string& cancelButton);
  void okDialog(Callback callback, const std::string& title, const std::string& body,
                const std::string& confirmButton);

  Ref<UIView> currentView;
  Ref<UIView> currentPopup;

  Ref<barrow::ConfirmDialog> confirmDialogTemplate;
  Ref<barrow::ConfirmDialog> confirmDialogWithCloseTemplate;
  Ref<barrow::ConfirmDialog> okDialogTemplate;
  Ref<UIView> modalBlockerTemplate;
  /// May be left out.
  Ref<barrow::HomeButtonView> backButton;
  Ref<SceneObject> uiContainer;
  Ref<SceneObject> modalBlockerContainer;
  Ref<SceneObject> popupContainer;

 protected:
  void Awake() override { firstTouchId() = 0; }

 private:
  Routine settle(Ref<SceneObject> area);

  Ref<UIView> modalBlocker;
  RoutineHandle settleRoutine;
  RoutineHandle popupSettleRoutine;
  /// Oldest first.
  std::vector<Ref<UIView>> hiddenPopups;
};

}  // namespace companions
