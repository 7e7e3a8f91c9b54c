/*
 * Turns session events into calls on the base class's bookkeeping, and writes its requests and
 * acknowledgements back to the session.
 */
#include "content/notifications/kest_notifications_source.h"

namespace hfi::core::notifications {

using session::SessionProvider;

KestNotificationsSource::KestNotificationsSource(SessionProvider& sessionProvider,
                                                 AcknowledgeRule autoAcknowledge)
    : NotificationsSourceBase(std::move(autoAcknowledge)), sessionProvider(sessionProvider) {
  sessionProvider.AddListener<SessionProvider::Disconnected>(this, [this] { reset(); });
  sessionProvider.AddListener<NotificationsRequested>(
      this, [this](const NotificationsRequested& requested) { handle(requested); });
  // The list keeps shared pointers, so the pushed event is copied. The copy still shares the
  // parsed payload object, which a lookup by payload address relies on.
  sessionProvider.AddListener<Notification>(
      this, [this](const Notification& pushed) { handle(std::make_shared<Notification>(pushed)); });
}

void KestNotificationsSource::Request() {
  // A second call sends nothing while the answer is awaited or once it has arrived; a disconnect
  // clears both flags.
  if (Initialized() || loading) return;
  sessionProvider->Write(std::make_shared<GetNotifications>());
  loading = true;
}

void KestNotificationsSource::sendAcknowledgement(const NotificationID& id) {
  sessionProvider->Write(std::make_shared<AcknowledgeNotification>(id));
}

void KestNotificationsSource::sendAcknowledgementOfAll() {
  sessionProvider->WriteSimpleMessage("AcknowledgeAllNotifications");
}

}  // namespace hfi::core::notifications
