#pragma once

#include "shell/vocabulary.h"

namespace runtime {
class Button;
class Toggle;
}  // namespace runtime

namespace qiv::src::menus {

/// Shows the terms of use, and for the sign-in form also asks for them to be accepted. Any way of closing it
/// but `Event_AcceptTerms` declines.
class EulaRenderer : public DialogRenderer {
 public:
  Routine Show() override;
  /// Ends when the dialog has closed. With `forceTop` it takes the place of the top dialog.
  Routine ShowWithLoginRequirements(bool forceTop);
  void ShowLoginRequirements(bool show);
  bool ShowRequirements() const { return showRequirements; }

  void Event_AcceptTerms();

  /// Each may be missing. It is the builder's job to make the button interactable.
  Ref<runtime::Button> proceedWithRequirementsButton;
  Ref<runtime::Toggle> acceptTerms;
  Ref<runtime::Toggle> requestUpdates;

  bool TermsAccepted = false;
  bool UpdatesRequested = true;

 private:
  void Awake() override { ShowLoginRequirements(false); }

  bool showRequirements = false;
};

/// Thanks a new player, and leads on to a solo game where the scene offers one.
class ThanksForRegisteringDialogRenderer : public DialogRenderer {
 public:
  void Ok();
};

}  // namespace qiv::src::menus
