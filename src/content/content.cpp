/*
 * Connects this module to the layers below it: it registers the wire types of its messages, then
 * gives the session's logout analytics the two functions it calls for logging an event and naming
 * the system locale.
 */
#include "content/content.h"

#include "content/analytics/analytics_manager.h"
#include "content/cache/checksum_messages.h"
#include "content/diagnostics/ai_info_message.h"
#include "content/notifications/notification.h"
#include "serialization/session/session_provider.h"
#include "storage/localization/text_localization.h"

namespace {

void RegisterMessages() {
  using namespace hfi::core::data::cache;
  using namespace hfi::core::notifications;
  runtime::RegisterWireTypes<Notification, GetNotifications, NotificationsRequested,
                             AcknowledgeNotification>();
  runtime::RegisterWireTypes<ChecksumDiff, ChecksumMatch, GetChecksummedDataError>();
  runtime::RegisterWireTypes<hfi::core::diagnostics::AIInfoMessage>();
}

void ReportLogouts() {
  using namespace qiv::analytics;
  auto& logout = Static<hfi::core::session::LogoutAnalytics>();
  // The analytics manager is looked up at each call rather than captured here, so registration
  // does not need it to exist yet. The values are moved into the message, which takes them over.
  logout.log = [](const std::string& eventName, runtime::JsonValue values) {
    AnalyticsSingleton::getManager().logAnalyticsMessage(
        std::make_shared<BaseAnalyticsMessage>(eventName, std::move(values)));
  };
  logout.systemLocaleName = [] { return ToString(TextLocalization::SystemLocale()); };
}

}  // namespace

namespace content {

void Register() {
  RegisterMessages();
  ReportLogouts();
}

}  // namespace content
