#pragma once

#include <functional>
#include <string>

#include "runtime/vocabulary.h"

namespace runtime {
class Label;
}

namespace companions {

/// A screen or popup of a companion that is built on views instead of prompts. The `UIManager` makes it from
/// a template, and it is destroyed when it leaves.
class UIView : public Component {
 public:
  /// Moves the view off the screen, where it stays active.
  virtual void Hide();
  virtual void Show();

  /// What the home button does.
  virtual void goBack();
  virtual bool needsConfirmationToGoBack() const { return false; }
  virtual std::string getConfirmOnExitBody() const { return "confirm.exit.game.body"; }
  virtual std::string getConfirmOnExitTitle() const { return "confirm.exit.game.title"; }
  virtual bool showGoBack() const { return true; }
  /// What the back key does while the view shows no home button: nothing, unless the view has a way of its
  /// own.
  virtual void onBackKey() {}
  /// What the back key does first while the view shows its home button: it may close a panel that the view
  /// holds over itself, or go on as the view's only way on does, and answers whether it acted, so that the
  /// key does not also ask to leave.
  virtual bool handlesBackKeyFirst() { return false; }

  /// The view lasts until the end of the frame, so its own handlers may call this.
  void TransitionOut();
  void ClosePopup();
  void SetAnimationTrigger(const std::string& triggerName);

 private:
  void moveTo(float x);
};

/// Shows a popup, as a button's handler.
class ShowPopup : public Component {
 public:
  void showPopup();

  Ref<UIView> popupTemplate;
};

class Managers;
class UIManager;

/// A view that stands for another.
class ShowViewTemplate : public UIView {
 public:
  Ref<Managers> m;
  Ref<UIView> targetViewTemplate;

 private:
  void Awake() override;
};

}  // namespace companions

namespace barrow {

/// A popup whose buttons each close it with a number: 0 confirms, and any other cancels.
class ConfirmDialog : public companions::UIView {
 public:
  /// Answers whether the dialog may close.
  using Callback = std::function<bool(companions::UIView& dialog, int returnValue)>;

  /// Takes text keys. An empty callback leaves the one that the dialog has.
  void Init(const std::string& title, const std::string& body, const std::string& confirmButton,
            const std::string& cancelButton, Callback callback);
  void closeModal(int returnValue);

  Callback onConfirmClose;
  /// Each may be left out.
  Ref<runtime::Label> titleLabel;
  Ref<runtime::Label> bodyLabel;
  Ref<runtime::Label> confirmButtonLabel;
  Ref<runtime::Label> cancelButtonLabel;
};

/// A view that is switched off while it is hidden.
class RosterView : public companions::UIView {
 public:
  void Hide() override { sceneObject().SetActive(false); }
  void Show() override { sceneObject().SetActive(true); }
};

/// The button that asks the current view to go back.
class HomeButtonView : public Component {
 public:
  void Refresh();
  virtual void OnHomeButtonClicked();
  void goBack();

  /// The registry of the scene's managers.
  Ref<companions::Managers> m;

 private:
  void Start() override;
  /// A button that starts hidden is refreshed before it has started.
  companions::UIManager& ui();
};

}  // namespace barrow
