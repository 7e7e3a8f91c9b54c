#pragma once

#include "serialization/wire_vocabulary.h"

namespace Networking::notification {

/// A device as the notification service has it on record.
struct PushNotificationDeviceData {
  std::optional<std::string> endpointArn;
  std::optional<AccountID> accountID;
  std::optional<std::string> deviceType;
  std::optional<std::string> deviceID;

  void Describe(MemberList& members) {
    members.Add("EndpointArn", endpointArn)
        .Add("accountID", accountID)
        .Add("deviceType", deviceType)
        .Add("deviceID", deviceID);
  }
};

}  // namespace Networking::notification

namespace hfi::core::pushnotifications::messages {

/// Asks the server to send push notifications to a device.
struct RegisterDeviceForPushNotifications : JsonMessage {
  std::optional<std::string> deviceType;
  std::optional<std::string> deviceID;

  RegisterDeviceForPushNotifications() = default;
  RegisterDeviceForPushNotifications(std::string deviceType, std::string deviceID)
      : deviceType(std::move(deviceType)), deviceID(std::move(deviceID)) {}

  void Describe(MemberList& members) override {
    members.Add("deviceType", deviceType).Add("deviceID", deviceID);
  }
};

}  // namespace hfi::core::pushnotifications::messages
