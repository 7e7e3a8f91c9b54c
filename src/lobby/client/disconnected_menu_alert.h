#pragma once

#include <optional>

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

  /// Whether it tells the player of a loss, or is on its way to: the way in waits for the top dialog to go.
  bool IsTelling() const { return comingIn || Visible(); }
  /// The lobby's list has told the player that its connection was lost. The list and the session go to the
  /// same service, so a loss of the session close to that time is the same one, and not told again.
  void NoteLobbyLossTold();

  Ref<runtime::Label> reason;

 private:
  void Start() override;
  void OnDestroy() override;
  void onDisconnected(const hfi::core::session::SessionProvider::Disconnected& event);
  Routine reconnectOrAlert(Reason why);
  /// Silently, with the remembered credentials; until the session that it opens is open or lost.
  Routine signInAgain();
  Routine comeIn();

  RoutineHandle reconnecting;
  double lostAt = 0;
  /// Whether the last attempt signed the player in, whatever became of the session afterwards.
  bool signedInAgain = false;
  /// How many times the session has ended, for any reason.
  int endings = 0;
  std::optional<double> lobbyLossToldAt;
  bool comingIn = false;
};

}  // namespace qiv::src::menus
