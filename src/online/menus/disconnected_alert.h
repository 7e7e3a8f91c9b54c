#pragma once

#include "serialization/session/session_provider.h"
#include "shell/vocabulary.h"

namespace runtime {
class Label;
}

namespace qiv::src::menus {

/// The text key that tells the player why the session was lost; none for a reason without words of its own,
/// such as a logout.
const char* DisconnectReasonKey(hfi::core::session::DisconnectReasons why);

/// In a match scene: tells the player that the app's session was lost during a match played by turns or with
/// a friend, and leads back to the menus, where signing in again brings up the running games. A match played
/// on this device alone needs no session, so there it does not listen; nor where there is no match model.
class DisconnectedAlert : public DialogRenderer {
 public:
  using Reason = hfi::core::session::DisconnectReasons;

  /// A reason without words of its own keeps the last.
  void SetReason(Reason why);
  void Ok();

  Ref<runtime::Label> reason;

 private:
  void Start() override;
  void OnDestroy() override;
  void onDisconnected(const hfi::core::session::SessionProvider::Disconnected& event);
  static Routine returnToMenus();

  Ref<hfi::core::session::SessionProvider> session;
};

}  // namespace qiv::src::menus
