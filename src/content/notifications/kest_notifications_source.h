#pragma once

#include "content/notifications/notifications_source.h"
#include "serialization/session/session_provider.h"

namespace hfi::core::notifications {

/// Gets notifications over a server session, and forgets them when that session ends.
class KestNotificationsSource : public NotificationsSourceBase {
 public:
  explicit KestNotificationsSource(session::SessionProvider& sessionProvider,
                                   AcknowledgeRule autoAcknowledge = ALWAYS_AUTO_ACKNOWLEDGE);

  void Request() override;

 private:
  void sendAcknowledgement(const NotificationID& id) override;
  void sendAcknowledgementOfAll() override;

  Ref<session::SessionProvider> sessionProvider;
};

}  // namespace hfi::core::notifications
