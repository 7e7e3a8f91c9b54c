/*
 * Parses the JSON text nested in a notification once, when it is built or read, and keeps text and
 * result side by side.
 */
#include "content/notifications/notification.h"

#include "runtime/core/log.h"
#include "runtime/json/json.h"

namespace hfi::core::notifications {

EmbeddedMessage EmbeddedMessage::Parse(std::string text) {
  std::shared_ptr<NetworkMessageEvent> message;
  // If reading throws, the assignment never happens and message stays null.
  runtime::RunLogged(
      [&] { message = runtime::ReadJson<NetworkMessageEvent>(text, runtime::JsonDialect::Wire); });
  // The text may be moved only now, because the parser needed it above.
  return {std::move(text), std::move(message)};
}

EmbeddedMessage EmbeddedMessage::ReadJson(runtime::JsonReader& reader) {
  return Parse(std::string(reader.ReadText()));
}

// Even an unreadable text fills the optional, so RawPayload still returns it while Payload is
// null.
Notification::Notification(NotificationID notificationID, std::string payload,
                           std::optional<NotificationTypes> notificationType)
    : notificationID(notificationID),
      notificationType(notificationType),
      payload(EmbeddedMessage::Parse(std::move(payload))) {}

void Notification::Describe(MemberList& members) {
  members.Add("notificationID", notificationID)
      .Add("payload", payload)
      .Add("notificationType", notificationType);
}

}  // namespace hfi::core::notifications
