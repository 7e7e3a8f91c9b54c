/*
 * Shows the terms, optionally with the controls a login needs, and records the player's answers.
 * ShowWithLoginRequirements switches those controls on, waits until the dialog closes and switches
 * them off again. The answers stay in TermsAccepted and UpdatesRequested after that.
 */
#include "online/account/eula_renderer.h"

#include "online/menus/solo_menus.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/scroll_view.h"
#include "runtime/ui/widgets/toggle.h"

namespace qiv::src::menus {

Routine EulaRenderer::Show() {
  co_yield DialogRenderer::Show();
  // Clears earlier answers, so closing the dialog without accepting does not leave an old consent
  // standing.
  TermsAccepted = false;
  UpdatesRequested = true;
  if (const auto text = GetComponentInChildren<runtime::ScrollView>()) {
    text->SetVerticalNormalizedPosition(1);
  }
}

Routine EulaRenderer::ShowWithLoginRequirements(bool forceTop) {
  ShowLoginRequirements(true);
  if (const Ref<DialogRenderer> top = Top(); forceTop && top && top != this) {
    top->Goto(*this);
  } else {
    co_yield Show();
  }
  // Goto is not awaited, so the dialog may not be visible yet; waiting for its hiding straight
  // away could end too early.
  co_yield WaitUntil([this] { return Visible(); });
  co_yield WaitUntilHidden();
  ShowLoginRequirements(false);
}

void EulaRenderer::ShowLoginRequirements(bool show) {
  showRequirements = show;
  if (proceedWithRequirementsButton) {
    proceedWithRequirementsButton->sceneObject().SetActive(show);
    // Each switch of the controls starts over: proceeding is blocked, the terms are unticked and
    // updates are ticked.
    proceedWithRequirementsButton->SetInteractable(false);
  }
  if (acceptTerms) {
    acceptTerms->sceneObject().SetActive(show);
    acceptTerms->SetIsOn(false);
  }
  if (requestUpdates) {
    requestUpdates->sceneObject().SetActive(show);
    requestUpdates->SetIsOn(true);
  }
}

void EulaRenderer::Event_AcceptTerms() {
  // Without an enabled proceed button the press is ignored and the dialog stays open.
  if (!proceedWithRequirementsButton || !proceedWithRequirementsButton->IsInteractable()) return;
  TermsAccepted = acceptTerms && acceptTerms->IsOn();
  UpdatesRequested = requestUpdates && requestUpdates->IsOn();
  Hide();
}

void ThanksForRegisteringDialogRenderer::Ok() {
  // Restores normal game speed before leaving, whichever way is taken.
  Time::SetTimeScale(1);
  if (const auto opponents = Finder::TryFind<SoloGameOpponentSelectMenu>()) {
    Goto(*opponents);
  } else {
    Hide();
  }
}

}  // namespace qiv::src::menus
