/*
 * Keeps the pending list and the set of ids already taken in, and has the deriving class send the
 * acknowledgements. A full list opens the source for reading; until then single arrivals are
 * ignored and readers get an exception. A reset returns it to that closed state.
 */
#include "content/notifications/notifications_source.h"

#include <algorithm>

namespace hfi::core::notifications {

// Calling an empty std::function would throw, so it is replaced here once and needs no check
// later.
NotificationsSourceBase::NotificationsSourceBase(AcknowledgeRule autoAcknowledge)
    : autoAcknowledge(autoAcknowledge ? std::move(autoAcknowledge) : NEVER_AUTO_ACKNOWLEDGE) {}

NotificationList NotificationsSourceBase::All() const {
  requireInitialized();
  return writableAll;
}

void NotificationsSourceBase::Acknowledge(const Notification& notice) {
  requireInitialized();
  // The list may be the last owner of the notification.
  const NotificationID id = notice.notificationID;
  if (std::erase_if(writableAll, [&](const auto& each) { return each->notificationID == id; }) == 0) return;
  markDirty();
  sendAcknowledgement(id);
}

void NotificationsSourceBase::AcknowledgeAll() {
  requireInitialized();
  if (writableAll.empty()) return;
  writableAll.clear();
  markDirty();
  sendAcknowledgementOfAll();
}

void NotificationsSourceBase::handle(const NotificationsRequested& requested) {
  // The list is merged, not swapped in: with 1 and 2 already held, a list of 2 and 3 adds only 3.
  for (const auto& notice : requested.notificationList) {
    addNotification(notice);
  }
  loading = false;
  initialized = true;
  markDirty();
  // The flags are set by now, so an override can call All without an exception.
  postHandle(requested);
}

void NotificationsSourceBase::handle(const std::shared_ptr<Notification>& notice) {
  // The order of the two tests matters: recording the id of an early arrival would make the full
  // list skip it later.
  if (initialized && addNotification(notice)) {
    markDirty();
  }
}

void NotificationsSourceBase::reset() {
  writableAll.clear();
  // If the ids stayed, notifications still pending would be skipped when the next session lists
  // them.
  processedNotifications.clear();
  loading = false;
  initialized = false;
  markDirty();
}

bool NotificationsSourceBase::addNotification(const std::shared_ptr<Notification>& notice) {
  if (!notice) return false;
  if (autoAcknowledge(*notice)) {
    // The id is not recorded, so the same notification is acknowledged again if it arrives again.
    sendAcknowledgement(notice->notificationID);
    return false;
  }
  if (!processedNotifications.insert(notice->notificationID).second) return false;
  writableAll.push_back(notice);
  return true;
}

void NotificationsSourceBase::requireInitialized() const {
  if (!initialized) throw runtime::InvalidOperationException("Notifications not initialized!");
}

}  // namespace hfi::core::notifications
