#pragma once

#include <unordered_map>

#include "foundation/ids/ids.h"
#include "foundation/vocabulary.h"

namespace runtime {
class Animator;
}

namespace qiv::src::menus {

/// Knows who is connected to the current match, from what the session tells.
class PlayerOnlineStatusMonitor : public Component {
 public:
  using AccountID = Tessel::utils::ids::AccountID;
  enum class Status { Online = 0, Offline = 1 };

  /// Somebody who was never seen is offline.
  Status GetStatus(const AccountID& account) const;

  /// Raised for every message, also one that changes nothing.
  Event<AccountID, Status> OnStatusChanged;

 private:
  void Awake() override;
  void setStatus(const std::optional<AccountID>& account, Status status);

  std::unordered_map<AccountID, Status> playerStatus;
};

/// The lamp beside a player's name.
class OnlineStatusIndicator : public Component {
 public:
  void Show() { sceneObject().SetActive(true); }
  void Hide() { sceneObject().SetActive(false); }
  /// Also shows the lamp.
  void SetStatus(bool online);

  /// Has the bool "IsOnline".
  Ref<runtime::Animator> animator;
};

}  // namespace qiv::src::menus
