/*
 * Keeps a component subscribed to one of the platform's lists while it is enabled, and turns each
 * update of the received invitations into a yes or no for listeners.
 */
#include "online/notifications/responders.h"

namespace lib::tessel::boardgames::src::notifications {

void PlatformDataResponder::OnEnable() {
  subscription = Data().OnUpdated.Subscribe([this] { platformDataDirtied(); });
}

void FriendInvitationResponder::platformDataDirtied() {
  // Sends the state, not the difference: going from two invitations to one raises true again.
  OnReceivedInvitesChanged.Invoke(!platformProvider->Invitations().ReceivedInvitations().empty());
}

}  // namespace lib::tessel::boardgames::src::notifications

namespace boardgames::login::commands {

RegisterForAPNSPushNotificationsCommand::RegisterForAPNSPushNotificationsCommand(std::string notificationUrl,
                                                                                 std::string platformToken,
                                                                                 std::string client)
    : notificationUrl(std::move(notificationUrl)),
      platformToken(std::move(platformToken)),
      client(std::move(client)) {}

}  // namespace boardgames::login::commands
