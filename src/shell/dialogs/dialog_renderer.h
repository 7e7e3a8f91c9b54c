#pragma once

#include <functional>
#include <memory>

#include "data/propagation/managed_data.h"
#include "foundation/vocabulary.h"

namespace runtime {
class Animator;
}

namespace qiv::src::menus {

/// Marks a dialog that going back passes over, such as a notice or a question.
class IInterstitial {
 public:
  virtual ~IInterstitial() = default;
};

/// Tells a dialog's managed observers whether it is open.
class DialogRendererViewModel : public boardgames::wicker::data::ManagedDataComponent {
 public:
  bool IsShowing() const { return isShowing; }
  void SetIsShowing(bool value) { change(isShowing, value); }
  bool IsCollapsed() const { return isCollapsed; }
  void SetIsCollapsed(bool value) { change(isCollapsed, value); }

 private:
  void change(bool& flag, bool value);

  bool isShowing = false;
  bool isCollapsed = false;
};

/// A menu page or pop-up. A scene holds one of each class, on an object that stays active and that `Finder`
/// finds; what the player sees is the object of `animator`. The forms that name only a class throw when the
/// scene has no such dialog.
class DialogRenderer : public Component {
 public:
  using Action = std::function<void()>;

  /// The dialog that was shown last. Hiding it does not change that.
  static Ref<DialogRenderer> Top();
  static void SetTop(Ref<DialogRenderer> dialog);

  /// Brings the dialog to the front at once; it is `Visible`, and `Top`, from the next frame on.
  virtual Routine Show();
  /// These two go through the scene's `DialogRendererStack`, if it has one.
  virtual Routine ShowOnStack();
  virtual void Hide();
  virtual Routine HideAndWait();
  Routine WaitUntilHidden();
  /// Only sets the animator's flag.
  virtual void ToggleVisibility(bool visible);

  /// True until the dialog has finished hiding.
  bool Visible() const;
  /// Visible, and not on its way out: no hide has begun since it was last shown.
  bool IsShown() const;
  template <class T>
  static bool IsOpen() {
    return Finder::FindOrThrow<T>().Visible();
  }
  std::shared_ptr<DialogRendererViewModel> GetViewModel();

  /// Hides this dialog and then shows the other, with clicks and input blocked in between. Going back from
  /// there leads here, or with `skipOnReturn` to where this one would have gone back to.
  void Goto(DialogRenderer& dialog, bool skipOnReturn = false);
  template <class T>
  T& Goto(bool skipOnReturn = false) {
    T& dialog = Finder::FindOrThrow<T>();
    Goto(dialog, skipOnReturn);
    return dialog;
  }

  /// To the nearest earlier dialog that is no interstitial; failing that, to the scene's home dialog.
  virtual void GoBack();
  void ReactToBackKey();

  /// Shows a dialog over whatever is open, and records no way back.
  template <class T>
  static T& Push(T& dialog) {
    push(dialog);
    return dialog;
  }
  template <class T>
  static T& Push() {
    return Push(Finder::FindOrThrow<T>());
  }

  /// Chooses where `ContinueOrHide` and `ContinueOrGoto` will lead. The action runs after that transition.
  template <class T>
  T& ThenContinueTo(T& dialog, Action action = {}) {
    continueTo = dialog;
    postContinue = std::move(action);
    return dialog;
  }
  template <class T>
  T& ThenContinueTo(Action action = {}) {
    return ThenContinueTo(Finder::FindOrThrow<T>(), std::move(action));
  }
  const Ref<DialogRenderer>& ContinueTo() const { return continueTo; }
  void SetContinueTo(Ref<DialogRenderer> dialog) { continueTo = std::move(dialog); }

  void ContinueOrHide(bool setReturnTo = true);
  template <class T>
  void ContinueOrGoto() {
    if (continueTo) {
      ContinueOrHide(true);
    } else {
      CommandUtil::Execute(transitionTo(Finder::FindOrThrow<T>(), true));
    }
  }

  /// Has the bool "Visible", and a state "Hidden" in which its hide animation ends.
  Ref<runtime::Animator> animator;
  /// The same as implementing `IInterstitial`.
  bool isInterstitial = false;
  bool canBack = true;

 protected:
  DialogRenderer() = default;

  /// The last part of `Show`.
  virtual Routine show();
  /// Called once, when the view model has been made and is about to be published.
  virtual void addDataToModel(DataComposition& /*composition*/) {}
  virtual void reactToBackKey();

  /// Ends when the condition holds, or as soon as the dialog, having shown, starts to hide without that.
  Routine waitForAnswer(std::function<bool()> isAnswered);

  Ref<DialogRenderer> returnTo;
  /// With nowhere to return to, going back only hides such a dialog.
  bool isModal = false;

 private:
  struct Data {
    std::shared_ptr<DataComposition> composition;
    std::shared_ptr<DialogRendererViewModel> model;
  };

  static void push(DialogRenderer& dialog);

  void configureData();
  Routine transitionTo(DialogRenderer& dialog, bool setReturnTo);
  Routine gotoInternal(Ref<DialogRenderer> dialog, bool setReturnTo);
  void skipInterstitials();
  bool canReturn() const { return returnTo && returnTo != this; }

  Ref<DialogRenderer> continueTo;
  Action postContinue;
  Transient<Data> data;
  unsigned timesClosed = 0;
};

/// The base of a scene's home dialog, which going back falls back to.
class DefaultDialogRenderer : public DialogRenderer {
 protected:
  DefaultDialogRenderer() = default;
};

}  // namespace qiv::src::menus
