#pragma once

#include <optional>
#include <string>

#include "runtime/text/text_style.h"
#include "shell/dialogs/dialog_renderer.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// A notice with one button.
class ConfirmDialog : public DialogRenderer, public IInterstitial {
 public:
  using Text = std::optional<std::string>;

  /// Takes finished texts, not keys.
  ConfirmDialog& WithMessage(std::string text, const Text& titleLabel = {}, const Text& buttonLabel = {});
  /// Ends when the button is pressed, or when the dialog is closed in another way and `confirmed` is false.
  Routine ShowUntilOk();
  void Ok();

  /// Only `message` is required.
  Ref<runtime::Label> title;
  Ref<runtime::Label> message;
  Ref<runtime::Label> button;
  std::string defaultTitleKey;
  std::string defaultButtonKey;
  bool confirmed = false;

 protected:
  ConfirmDialog() = default;
};

class OkDialog : public ConfirmDialog {};
class ErrorDialog : public ConfirmDialog {};
class PermissionsOkDialog : public ConfirmDialog {};

/// A question with two answers.
class ConfirmOrCancelDialogBase : public DialogRenderer, public IInterstitial {
 public:
  using Key = std::optional<std::string>;

  static constexpr const char* DefaultConfirmKey = "generic.confirm";
  static constexpr const char* DefaultCancelKey = "generic.cancel";

  /// Takes keys or finished texts, and applies them at the next `Show`. The question is an ordinary one
  /// again.
  ConfirmOrCancelDialogBase& WithMessage(std::string messageKey, Key confirmKey = {}, Key cancelKey = {});
  /// After `WithMessage`: the question comes before something that cannot be undone. It shows this title,
  /// and the danger button in place of the confirm button.
  ConfirmOrCancelDialogBase& CannotBeUndone(std::string titleKey);
  Routine Show() override;
  /// Ends with the answer, or when the dialog is closed without one.
  Routine ShowUntilResolved();

  void Event_Confirm() { answer(true); }
  void Event_Cancel() { answer(false); }
  void Event_Show();

  /// Each may be missing. A button's label lies in the button, and the title in the row that shows it.
  Ref<runtime::Label> message;
  Ref<runtime::Label> confirmButtonLabel;
  Ref<runtime::Label> cancelButtonLabel;
  /// Only for a question that cannot be undone.
  Ref<runtime::Label> title;
  Ref<runtime::Label> dangerButtonLabel;
  /// The message's style under the title, where it differs from that of an ordinary question.
  std::optional<runtime::TextStyle> titledMessageStyle;
  std::string messageLocKey;
  Key confirmLocKey;
  Key cancelLocKey;
  /// Set for a question that cannot be undone.
  Key titleLocKey;
  /// None from `Show` until there is an answer. Compare it with `true`: an answer of no is a value too.
  std::optional<bool> Result;

 protected:
  ConfirmOrCancelDialogBase() = default;

 private:
  void answer(bool isConfirmed);
  void styleMessage(bool underTitle);

  std::optional<runtime::TextStyle> ordinaryMessageStyle;
};

// Neither derives from the other, so that a search for one never finds the other.
class ConfirmOrCancelDialog : public ConfirmOrCancelDialogBase {};
class PermissionsConfirmOrCancelDialog : public ConfirmOrCancelDialogBase {};

/// Marks the object that holds the permission dialogs.
class PermissionConfirmationDialogFinder : public Component {};

}  // namespace qiv::src::menus
