/*
 * The logic behind dialogs for quitting, for upgrading through the store, and for confirming a
 * screen change in time. The last runs a countdown routine that watches `confirmationStatus` each
 * frame and closes the dialog once it is no longer `Waiting`.
 */
#include "shell/dialogs/app_dialogs.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "runtime/device/application.h"
#include "runtime/ui/label.h"
#include "shell/app/app_commands.h"

namespace qiv::src::menus {

void QuitConfirmDialog::Confirm() { runtime::Application::Quit(); }

std::string UpgradeDialog::upgradeURL() const {
  const std::string& identifier = runtime::Application::ProductInfo().identifier;
  return identifier.empty() ? "" : "market://details?id=" + identifier;
}

Routine UpgradeDialog::openStoreAndQuit(std::string url) {
  if (!url.empty()) {
    runtime::Application::OpenUrl(url);
    co_yield NextFrame();
  }
  // Forced, so no subscriber is asked and the quit cannot be denied.
  co_yield Make<ExitApplication>(true);
}

Routine ConfirmScreenChangeDialogRenderer::show() {
  // A countdown left from an earlier showing would run on beside the new one and could cancel it
  // early.
  countdown.Stop();
  confirmationStatus = Confirmation::Waiting;
  countdown = StartRoutine(countDown());
  co_return;
}

Routine ConfirmScreenChangeDialogRenderer::countDown() {
  const double startedTime = Time::Now();
  while (confirmationStatus == Confirmation::Waiting) {
    // The cast drops the fraction: with 10 seconds allowed and 3.4 gone, 6 is shown. `Cancel`
    // therefore comes when less than one second is left, here just after the ninth.
    const auto secondsLeft = static_cast<int>(std::max(confirmationTime - (Time::Now() - startedTime), 0.0));
    if (timeLeftText) {
      timeLeftText->SetText(L::LT("settings.pc.confirmation.body", secondsLeft));
    }
    if (secondsLeft < 1) {
      Cancel();
    }
    co_yield NextFrame();
  }
  co_yield NextFrame();
  GoBack();
}

}  // namespace qiv::src::menus
