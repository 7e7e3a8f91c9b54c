#include "platform/notifications/platform_notifications_source.h"

#include "engine/app/hfi_application.h"
#include "platform/vocabulary.h"
#include "serialization/json/json.h"

namespace platformCore::notifications {
namespace {

using namespace hfi::core::networking::commands;
using namespace hfi::core::notifications;

constexpr double kPollSeconds = 10;

/// Empty without a valid token.
std::string SignedInAccount() {
  const auto& token = PlatformProvider::Token();
  return IsValid(token) ? *token->accountID : "";
}

/// Whether the account is that of the current token; an empty one stands for none. It is asked every frame,
/// and copies nothing.
bool IsSignedIn(const std::string& account) {
  const auto& token = PlatformProvider::Token();
  return IsValid(token) ? *token->accountID == account : account.empty();
}

NotificationList ListIn(const HfiWebRequestCommand& fetch) {
  return Tessel::json::JSON::Deserialize<NotificationList>(fetch.Response().Text().value_or(""))
      .value_or(NotificationList());
}

}  // namespace

PlatformNotificationsSource::PlatformNotificationsSource(std::string notificationURL, std::string client)
    : PlatformNotificationsSource(std::move(notificationURL), ALWAYS_AUTO_ACKNOWLEDGE, std::move(client)) {}

PlatformNotificationsSource::PlatformNotificationsSource(std::string notificationURL,
                                                         AcknowledgeRule autoAcknowledge, std::string client)
    : NotificationsSourceBase(std::move(autoAcknowledge)),
      notificationURL(std::move(notificationURL)),
      client(std::move(client)) {}

void PlatformNotificationsSource::Request() {
  if (Initialized() || loading) return;
  loading = true;
  if (notificationURL.empty()) {
    handle(NotificationsRequested());
  } else {
    CommandUtil::Execute(fetchFirstList());
  }
}

void PlatformNotificationsSource::handle(const NotificationsRequested& requested) {
  if (!Initialized() && !notificationURL.empty()) {
    CommandUtil::Execute(poll());
  }
  NotificationsSourceBase::handle(requested);
}

void PlatformNotificationsSource::sendAcknowledgement(const NotificationID& id) {
  send("ack?notificationID=" + id.ToString() + "&client=" + client);
}

void PlatformNotificationsSource::sendAcknowledgementOfAll() { send("ackAll"); }

Routine PlatformNotificationsSource::fetchFirstList() {
  const std::string asker = SignedInAccount();
  const auto fetch = makeRequest("get?client=" + client);
  co_yield fetch;
  loading = false;
  if (!fetch->Status().Succeeded()) co_return;
  if (!IsSignedIn(asker)) {
    startOver();
    co_return;
  }
  holder = asker;
  handle(NotificationsRequested(ListIn(*fetch)));
}

Routine PlatformNotificationsSource::poll() {
  while (true) {
    // Whoever signs out takes their notifications along at once, rather than at the next round.
    const double due = Time::UnscaledNow() + kPollSeconds;
    co_yield WaitUntil([this, due] { return Time::UnscaledNow() >= due || !IsSignedIn(holder); });
    if (!IsSignedIn(holder)) break;
    if (!hfi::core::Engine::HFI::HFIApplication::NetworkAvailable() || !IsValid(PlatformProvider::Token())) {
      continue;
    }
    const auto fetch = makeRequest("get?client=" + client);
    co_yield fetch;
    // The answer is for the player who was signed in when it was asked for.
    if (!IsSignedIn(holder)) break;
    if (fetch->Status().Succeeded()) {
      for (const auto& notice : ListIn(*fetch)) {
        handle(notice);
      }
    }
  }
  // The first list of the next player starts a poll of its own.
  startOver();
}

void PlatformNotificationsSource::startOver() {
  reset();
  holder.clear();
  if (IsValid(PlatformProvider::Token())) {
    Request();
  }
}

std::shared_ptr<HfiWebRequestCommand> PlatformNotificationsSource::makeRequest(
    const std::string& path) const {
  return Make<HfiWebRequestCommand>(notificationURL + path,
                                    WebRequestOptions{.headers = PlatformProvider::TokenHeaders()});
}

void PlatformNotificationsSource::send(const std::string& path) const {
  if (!notificationURL.empty()) {
    CommandUtil::Execute(makeRequest(path));
  }
}

}  // namespace platformCore::notifications
