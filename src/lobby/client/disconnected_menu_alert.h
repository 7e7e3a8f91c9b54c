#pragma once

#include "serialization/session/session_provider.h"
#include "shell/vocabulary.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// Tells the player that the app's session was lost while a list of online games was open, unless signing in
/// again brings it back.
class DisconnectedMenuAlert : public DialogRenderer {
 public:
  using Reason = hfi::core::session::DisconnectReasons;

  /// A reason without a text of its own keeps the one before.
  void SetReason(Reason why);
  void Ok() { Goto<DefaultDialogRenderer>(); }

  Ref<runtime::Label> reason;

 private:
  void Start() override;
  void OnDestroy() override;
  void onDisconnected(const hfi::core::session::SessionProvider::Disconnected& event);
  Routine reconnectOrAlert(Reason why);
};

}  // namespace qiv::src::menus
