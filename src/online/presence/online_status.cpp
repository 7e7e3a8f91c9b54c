/*
 * Records who has joined or left the session, and lights a lamp for a yes or no. Session messages
 * run through setStatus into the map and out again as an event. The lamp does not listen to it:
 * other code has to carry the status there.
 */
#include "online/presence/online_status.h"

#include "runtime/animation/animator.h"
#include "serialization/messages/service.h"
#include "serialization/session/session_provider.h"

namespace qiv::src::menus {

PlayerOnlineStatusMonitor::Status PlayerOnlineStatusMonitor::GetStatus(const AccountID& account) const {
  const auto found = playerStatus.find(account);
  return found == playerStatus.end() ? Status::Offline : found->second;
}

void PlayerOnlineStatusMonitor::Awake() {
  using Networking::service::GameSessionJoined, Networking::service::GameSessionLeft;
  const auto session = Finder::TryFind<hfi::core::session::SessionProvider>();
  // Without a session nothing is subscribed, and everybody counts as offline.
  if (!session) return;
  session->AddListener<GameSessionJoined>(
      this, [this](const GameSessionJoined& joined) { setStatus(joined.playerAccountID, Status::Online); });
  session->AddListener<GameSessionLeft>(
      this, [this](const GameSessionLeft& left) { setStatus(left.playerAccountID, Status::Offline); });
}

void PlayerOnlineStatusMonitor::setStatus(const std::optional<AccountID>& account, Status status) {
  if (!account) return;
  // Stored before the event goes out, so a listener that calls GetStatus gets the new value.
  playerStatus[*account] = status;
  OnStatusChanged.Invoke(*account, status);
}

void OnlineStatusIndicator::SetStatus(bool online) {
  Show();
  animator->SetBool("IsOnline", online);
}

}  // namespace qiv::src::menus
