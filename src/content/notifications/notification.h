#pragma once

#include <boost/describe/enum.hpp>

#include "serialization/wire_vocabulary.h"

namespace hfi::core::notifications {

using Tessel::utils::ids::NotificationID;

enum class NotificationTypes { Normal = 0, AutoAcknowledge = 1, NoPopup = 2 };
BOOST_DESCRIBE_ENUM(NotificationTypes, Normal, AutoAcknowledge, NoPopup)

/// A message that travels as JSON text inside another. A text that is not a message is logged, and is no
/// reason to lose what it came in.
struct EmbeddedMessage {
  static EmbeddedMessage Parse(std::string text);
  static EmbeddedMessage ReadJson(runtime::JsonReader& reader);
  void WriteJson(runtime::JsonWriter& writer) const { writer.WriteText(text); }

  std::string text;
  std::shared_ptr<NetworkMessageEvent> message;
};

/// Something that the server has to tell the player. It stays pending there until it is acknowledged.
class Notification : public NetworkMessageEvent {
 public:
  Notification() = default;
  Notification(NotificationID notificationID, std::string payload,
               std::optional<NotificationTypes> notificationType = std::nullopt);

  /// Null when the payload is missing or unreadable.
  std::shared_ptr<NetworkMessageEvent> Payload() const { return payload ? payload->message : nullptr; }
  std::string RawPayload() const { return payload ? payload->text : ""; }

  void Describe(MemberList& members) override;

  NotificationID notificationID;
  std::optional<NotificationTypes> notificationType;

 private:
  std::optional<EmbeddedMessage> payload;
};

using NotificationList = std::vector<std::shared_ptr<Notification>>;

struct GetNotifications : JsonMessage {};

/// The answer to GetNotifications: all that are pending.
struct NotificationsRequested : NetworkMessageEvent {
  NotificationList notificationList;

  NotificationsRequested() = default;
  explicit NotificationsRequested(NotificationList list) : notificationList(std::move(list)) {}

  void Describe(MemberList& members) override { members.Add("notificationList", notificationList); }
};

struct AcknowledgeNotification : JsonMessage {
  NotificationID notificationID;

  AcknowledgeNotification() = default;
  explicit AcknowledgeNotification(NotificationID notificationID) : notificationID(notificationID) {}

  void Describe(MemberList& members) override { members.Add("notificationID", notificationID); }
};

}  // namespace hfi::core::notifications
