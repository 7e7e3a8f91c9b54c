#include "companions/framework/views/ui_manager.h"

#include <algorithm>

#include "foundation/util/list_util.h"
#include "input/context/context_creators.h"
#include "runtime/core/scope_exit.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/events/event_system.h"

namespace companions {
namespace {

using Utils::ListUtil::Contains;

/// As long as a view's click guard: a quick second press must not reach the view or popup that the first one
/// opened.
constexpr float kSettleSeconds = 0.3F;

/// Arrows and the pad may move from a view onto its home button, which the back key presses already.
void ReachHomeButton(const UIView& view, const barrow::HomeButtonView& button) {
  const auto context = view.GetComponent<hfi::core::input::context::CreateMultiHeirarchyInputContext>();
  const Ref<SceneObject> holder = button.sceneObject().Parent();
  if (!context || !holder) return;
  std::vector<Ref<Transform>>& tops = context->hierarchyParents;
  const Ref<Transform> top = holder->transform();
  if (!Contains(tops, top)) tops.push_back(top);
}

// A popup that another covers takes no keys until it is shown again. It would otherwise keep them until the
// one on top takes them, a frame later, and a back press in that frame would close it unseen, with whatever
// was chosen on it. Its place is kept for when it returns.
void TakeKeys(UIView& popup, bool takes) {
  using hfi::core::input::context::CreateInputContext;
  const Ref<CreateInputContext> context = popup.GetComponent<CreateInputContext>();
  if (!context) return;
  const Ref<runtime::EventSystem> system = runtime::EventSystem::Current();
  const Ref<SceneObject> selected = system ? system->SelectedObject() : nullptr;
  if (!takes && selected && selected->IsChildOf(popup.sceneObject())) {
    hfi::core::input::StartKeysAt(popup.sceneObject(), selected->GetComponent<runtime::Selectable>());
  }
  context->SetEnabled(takes);
}

}  // namespace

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
  settleRoutine.Stop();
  settleRoutine = StartRoutine(settle(uiContainer->Parent()));
  if (backButton) {
    backButton->Refresh();
    ReachHomeButton(*currentView, *backButton);
  }
  return currentView;
}

// The pointer passes through `area` until what was just shown there settles, so that the second press of a
// double press, which lands where the first did, does not act on it as well: on the views and their home
// button, or on the popups, where the blocker behind them takes it.
Routine UIManager::settle(Ref<SceneObject> area) {
  const Ref<runtime::CanvasGroup> group = area->GetOrAddComponent<runtime::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  const runtime::ScopeExit unblock([group] {
    if (group) group->SetBlocksRaycasts(true);
  });
  co_yield WaitForSeconds(kSettleSeconds);
}

Ref<UIView> UIManager::showPopup(const Ref<UIView>& newView) {
  if (!modalBlocker) {
    modalBlocker = Instantiate(*modalBlockerTemplate, modalBlockerContainer);
  }
  if (currentPopup) {
    currentPopup->Hide();
    TakeKeys(*currentPopup, false);
    hiddenPopups.push_back(currentPopup);
  }
  currentPopup = newView;
  currentPopup->sceneObject().SetParent(popupContainer, Keep::LocalPose);
  popupSettleRoutine.Stop();
  popupSettleRoutine = StartRoutine(settle(popupContainer));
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
      TakeKeys(*currentPopup, true);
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
