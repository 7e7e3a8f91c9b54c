#pragma once

#include "content/notifications/notifications_source.h"
#include "content/web/web_request_command.h"

namespace platformCore::notifications {

/// The player's notifications from the notification service: fetched on `Request`, and from then on every ten
/// seconds. With an empty address there are none, and nothing is sent. They belong to the player who signed
/// in: once another signs in, or the player signs out, they are forgotten, and another player's are fetched
/// anew.
class PlatformNotificationsSource : public hfi::core::notifications::NotificationsSourceBase {
 public:
  /// Acknowledges every notification on arrival.
  PlatformNotificationsSource(std::string notificationURL, std::string client);
  /// The address ends with a slash.
  PlatformNotificationsSource(std::string notificationURL, AcknowledgeRule autoAcknowledge,
                              std::string client);

  /// A first fetch that fails is not repeated until the next call.
  void Request() override;
  /// Whether the first fetch is under way.
  bool Loading() const { return loading; }

  using NotificationsSourceBase::handle;
  void handle(const hfi::core::notifications::NotificationsRequested& requested);

 private:
  void sendAcknowledgement(const Tessel::utils::ids::NotificationID& id) override;
  void sendAcknowledgementOfAll() override;

  Routine fetchFirstList();
  Routine poll();
  /// Forgets the list, and asks for the current player's.
  void startOver();
  std::shared_ptr<hfi::core::networking::commands::HfiWebRequestCommand> makeRequest(
      const std::string& path) const;
  void send(const std::string& path) const;

  std::string notificationURL;
  std::string client;
  /// The account whose notifications are listed.
  std::string holder;
};

}  // namespace platformCore::notifications
