/*
 * Forwards to the current source, and builds lookup by id, payload type or payload address on one
 * linear search over a copy of its list.
 */
#include "content/notifications/notifications.h"

namespace hfi::core::notifications {

std::shared_ptr<Notification> Notifications::TryGet(const NotificationID& id) const {
  return find([&](const Notification& each) { return each.notificationID == id; });
}

bool Notifications::Acknowledge(const NotificationID& id) { return acknowledgeIfFound(TryGet(id)); }

bool Notifications::Acknowledge(const NetworkMessageEvent& payload) {
  // Compares addresses, so an equal payload in another object does not match.
  return acknowledgeIfFound(find([&](const Notification& each) { return each.Payload().get() == &payload; }));
}

INotificationsSource& Notifications::requireSource() const {
  if (!*source) throw InvalidOperationException("Notifications has no source.");
  return **source;
}

std::shared_ptr<Notification> Notifications::find(
    const std::function<bool(const Notification&)>& matches) const {
  for (const auto& notice : All()) {
    if (matches(*notice)) return notice;
  }
  return nullptr;
}

bool Notifications::acknowledgeIfFound(const std::shared_ptr<Notification>& notice) {
  if (!notice) return false;
  // Overload resolution prefers the Notification version to the NetworkMessageEvent one, so this
  // does not recurse. The shared pointer keeps the notice alive while the source drops it.
  Acknowledge(*notice);
  return true;
}

}  // namespace hfi::core::notifications
