/*
 * Gives the friends screens one way to send a request, with the same time limit and spinner, and
 * one to log it.
 */
#include "online/friends/friend_requests.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/app_events.h"
#include "foundation/commands/interruption.h"
#include "platform/friends/send_invitation_email.h"
#include "platform/messages/incoming.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"

namespace qiv::src::menus::friendList {

namespace {

constexpr double kTimeLimitSeconds = 10;

}  // namespace

Failable AsFriendRequest(Routine request) {
  // The limit lies inside the spinner, so that an interrupted request also ends the wait that
  // blocks the screen. The caller yields the result and then reads its Status().
  return WithSpinner(hfi::core::commands::InterruptAfter(std::move(request), kTimeLimitSeconds),
                     QivSpinner::Type::Blocking);
}

Failable InviteByEmail(const std::string& client, const std::string& accountID) {
  return AsFriendRequest(Make<hfi::core::platform::SendInvitationEmail>(Prefs().PlatformAuthURL.Get(), client,
                                                                        accountID, "en_US"));
}

void LogFriendUpdate(const std::string& eventType, const std::string& target) {
  // Without a profile the event still goes out, with an empty ID for the player.
  const auto& self = hfi::core::platform::websocket::incoming::Profile::Self();
  analytics::AnalyticsManager::LogAnalyticsMessage(
      std::make_shared<analytics::AnalyticsFriendUpdate>(eventType, self ? self->AccountID() : "", target));
}

}  // namespace qiv::src::menus::friendList
