#pragma once

#include "content/notifications/notifications_source.h"
#include "runtime/vocabulary.h"
#include "serialization/session/async_data.h"

namespace hfi::core::notifications {

/// Where the app reads and acknowledges notifications. All but `Initialized` throw without a source.
class Notifications : public Component,
                      public virtual Tessel::utils::IVersionedModel,
                      public data::IAsyncDataBase {
 public:
  void SetSource(std::shared_ptr<INotificationsSource> value) { *source = std::move(value); }

  bool Initialized() const override { return *source && (*source)->Initialized(); }
  std::uint64_t Version() const override { return requireSource().Version(); }
  void Request() override { requireSource().Request(); }

  /// A copy, so that one may acknowledge while going through it.
  NotificationList All() const { return requireSource().All(); }
  /// Null when there is none.
  std::shared_ptr<Notification> TryGet(const NotificationID& id) const;
  /// The first whose payload is a T, or null.
  template <class T>
  std::shared_ptr<Notification> TryGet() const {
    return find([](const Notification& each) { return dynamic_cast<T*>(each.Payload().get()) != nullptr; });
  }

  void Acknowledge(const Notification& notice) { requireSource().Acknowledge(notice); }
  /// These two answer whether such a notification was pending. A payload must be the very object.
  bool Acknowledge(const NotificationID& id);
  bool Acknowledge(const NetworkMessageEvent& payload);
  void AcknowledgeAll() { requireSource().AcknowledgeAll(); }

 private:
  INotificationsSource& requireSource() const;
  std::shared_ptr<Notification> find(const std::function<bool(const Notification&)>& matches) const;
  bool acknowledgeIfFound(const std::shared_ptr<Notification>& notice);

  Transient<std::shared_ptr<INotificationsSource>> source;
};

}  // namespace hfi::core::notifications
