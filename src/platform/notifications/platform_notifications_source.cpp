#include "platform/notifications/platform_notifications_source.h"

#include "engine/app/hfi_application.h"
#include "platform/vocabulary.h"
#include "serialization/json/json.h"

namespace platformCore::notifications {
namespace {

using namespace hfi::core::networking::commands;
using namespace hfi::core::notifications;

constexpr double kPollSeconds = 10;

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
  const auto fetch = makeRequest("get?client=" + client);
  co_yield fetch;
  loading = false;
  if (fetch->Status().Succeeded()) {
    handle(NotificationsRequested(ListIn(*fetch)));
  }
}

Routine PlatformNotificationsSource::poll() {
  while (true) {
    co_yield WaitForSecondsRealtime(kPollSeconds);
    if (!hfi::core::Engine::HFI::HFIApplication::NetworkAvailable() || !IsValid(PlatformProvider::Token())) {
      continue;
    }
    const auto fetch = makeRequest("get?client=" + client);
    co_yield fetch;
    if (fetch->Status().Succeeded()) {
      for (const auto& notice : ListIn(*fetch)) {
        handle(notice);
      }
    }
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
