/*
 * Runs a monitor while the model is showing; it polls the network each frame and, at the first
 * loss, reports it and ends.
 */
#include "shell/status/network_observer.h"

#include "engine/app/hfi_application.h"
#include "foundation/text/l.h"
#include "shell/dialogs/confirm_dialogs.h"

namespace qiv::src::menus {

void NetworkObserver::dirtyUpdate() {
  std::optional<RoutineHandle>& running = *networkMonitor;
  if (Model()->IsShowing() && !running) {
    running = StartRoutine(monitor());
  } else if (!Model()->IsShowing() && running) {
    running->Stop();
    running.reset();
  }
}

Routine NetworkObserver::monitor() {
  while (hfi::core::Engine::HFI::HFIApplication::NetworkAvailable()) {
    co_yield NextFrame{};
  }
  onNetworkDisconnect();
}

void NetworkObserver::onNetworkDisconnect() {
  auto& dialog = Finder::FindOrThrow<ErrorDialog>().WithMessage(L::LT("rankedselect.errors.connectfailed"));
  // Runs on the error dialog, not on this observer, so stopping the monitor does not stop it.
  dialog.StartRoutine(dialog.ShowOnStack());
  OnDisconnect.Invoke();
}

}  // namespace qiv::src::menus
