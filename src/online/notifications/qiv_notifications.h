#pragma once

#include "content/notifications/notifications.h"
#include "online/notifications/notification_popup.h"
#include "serialization/messages/matchmaking.h"

namespace qiv::src::notifications {

using hfi::core::notifications::Notification, hfi::core::notifications::Notifications;

/// Goes through the pending notifications one at a time, and has the `NotificationPopupDialog` on its object
/// show those about a turn, a new match or a resignation. All others are acknowledged unseen.
class QivNotifications : public Component {
 public:
  using PopupData = boardgames::notifications::NotificationPopupData;

  /// Goes on to the next one.
  void AcknowledgeNotification();
  /// Acknowledges the current one and continues its game, but does not go on.
  void GoToGame();
  static std::optional<GameID> GetGameID(const Notification& notification);

  /// The popup for an ordinary turn.
  virtual PopupData ShowMultiplayerNotification(int turnNumber, const std::optional<GameID>& gameID,
                                                const std::vector<std::string>& usernames);

  /// The code under which the game service is asked.
  std::string client;

 protected:
  /// For a game to show its results. An override sees to it that the notification is acknowledged.
  virtual void handlePBMGameEnded(const Tessel::messages::IPBMGameEnded& gameEnded);

 private:
  void Awake() override;
  void Update() override;

  Routine showPending();
  Routine present(std::shared_ptr<Notification> notification);
  Routine presentTurn(std::shared_ptr<const Tessel::messages::PBMTurnReady> turn);
  void presentMatch(const Tessel::messages::PBMMatchFound& match);
  bool isSupersededByTurn() const;

  Ref<Notifications> notifications;
  Ref<boardgames::menus::NotificationPopupDialog> popup;
  Transient<std::shared_ptr<Notification>> current;
  std::optional<std::uint64_t> cachedVersion;
  RoutineHandle showing;
};

/// For a match scene: acknowledges the notifications about the game on screen, which are no news.
class PBMNotifications : public Component {
 protected:
  /// For a game to show its results.
  virtual void DisplayGameEnded(const Tessel::messages::IPBMGameEnded& /*gameEnded*/) {}

 private:
  void Update() override;

  std::optional<std::uint64_t> cachedVersion;
};

}  // namespace qiv::src::notifications
