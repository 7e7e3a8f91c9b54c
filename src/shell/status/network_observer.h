#pragma once

#include "data/propagation/managed_data.h"
#include "shell/dialogs/dialog_renderer.h"

namespace qiv::src::menus {

/// Watches the device's network while its dialog shows, and reports a loss once for each showing. The
/// dialog's object needs a `ManagedDataProvider`.
class NetworkObserver : public boardgames::wicker::data::ManagedDataObserver<DialogRendererViewModel> {
 public:
  Event<> OnDisconnect;

 protected:
  /// Shows the error dialog, and raises `OnDisconnect`.
  virtual void onNetworkDisconnect();

 private:
  void dirtyUpdate() override;
  Routine monitor();

  /// It stays set after the monitor has ended.
  Transient<std::optional<RoutineHandle>> networkMonitor;
};

}  // namespace qiv::src::menus
