#pragma once

#include <functional>
#include <unordered_set>

#include "content/notifications/notification.h"
#include "foundation/versioned_model.h"

namespace hfi::core::notifications {

/// Where the pending notifications come from. Its version moves whenever the list does.
class INotificationsSource : public virtual Tessel::utils::IVersionedModel {
 public:
  /// Whether the first full list has arrived.
  virtual bool Initialized() const = 0;
  /// In the order of arrival. This and the two below throw InvalidOperationException unless `Initialized`.
  virtual NotificationList All() const = 0;
  /// Does nothing for one that is not pending.
  virtual void Acknowledge(const Notification& notice) = 0;
  virtual void AcknowledgeAll() = 0;
  virtual void Request() = 0;
};

/// The bookkeeping of a source, whatever carries its messages. Each id is taken in once, so a notification
/// that was acknowledged does not come back with a later list.
class NotificationsSourceBase : public Tessel::utils::VersionedModel, public INotificationsSource {
 public:
  /// True acknowledges a notification on arrival, and it is never listed.
  using AcknowledgeRule = std::function<bool(const Notification&)>;

  static bool ALWAYS_AUTO_ACKNOWLEDGE(const Notification&) { return true; }
  static bool NEVER_AUTO_ACKNOWLEDGE(const Notification&) { return false; }

  bool Initialized() const override { return initialized; }
  NotificationList All() const override;
  void Acknowledge(const Notification& notice) override;
  void AcknowledgeAll() override;

  void handle(const NotificationsRequested& requested);
  /// Ignored before the first full list.
  void handle(const std::shared_ptr<Notification>& notice);

 protected:
  /// An empty rule acknowledges nothing.
  explicit NotificationsSourceBase(AcknowledgeRule autoAcknowledge);

  virtual void sendAcknowledgement(const NotificationID& id) = 0;
  virtual void sendAcknowledgementOfAll() = 0;
  /// Called after a full list was taken in.
  virtual void postHandle(const NotificationsRequested& /*requested*/) {}

  /// Forgets everything, as before the first `Request`.
  void reset();

  /// For `Request` to set; a full list clears it.
  bool loading = false;

 private:
  bool addNotification(const std::shared_ptr<Notification>& notice);
  void requireInitialized() const;

  AcknowledgeRule autoAcknowledge;
  /// What `All` shows, in the order of arrival.
  NotificationList writableAll;
  std::unordered_set<NotificationID> processedNotifications;
  bool initialized = false;
};

}  // namespace hfi::core::notifications
