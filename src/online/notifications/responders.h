#pragma once

#include "platform/vocabulary.h"

namespace lib::tessel::boardgames::src::notifications {

/// While enabled, reacts to each change of one of the platform's lists.
class PlatformDataResponder : public Component {
 protected:
  virtual hfi::core::platform::providers::PlatformData& Data() const = 0;
  virtual void platformDataDirtied() = 0;

  Ref<PlatformProvider> platformProvider;

 private:
  void Awake() override { platformProvider = Finder::FindOrThrow<PlatformProvider>(); }
  void OnEnable() override;
  void OnDisable() override { subscription.Reset(); }

  Subscription subscription;
};

/// Reports whether invitations wait for the player's answer.
class FriendInvitationResponder : public PlatformDataResponder {
 public:
  Event<bool> OnReceivedInvitesChanged;

 private:
  hfi::core::platform::providers::PlatformData& Data() const override {
    return platformProvider->Invitations();
  }
  void platformDataDirtied() override;
};

}  // namespace lib::tessel::boardgames::src::notifications

namespace boardgames::login::commands {

/// For platforms with push notifications, to react to the app's focus. This one has none.
class PushNotificationResponder : public Component {};

/// Succeeds at once: this platform has no push notifications.
class RegisterForAPNSPushNotificationsCommand : public FailableCommand {
 public:
  RegisterForAPNSPushNotificationsCommand(std::string notificationUrl, std::string platformToken,
                                          std::string client);

 private:
  Routine execute() override { co_return; }

  std::string notificationUrl;
  std::string platformToken;
  std::string client;
};

}  // namespace boardgames::login::commands
