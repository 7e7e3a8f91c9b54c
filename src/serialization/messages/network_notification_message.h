#pragma once

#include <memory>

#include "engine/notifications/game_notification.h"
#include "serialization/json/network_message_event.h"

/// The base of the messages that arrive inside a notification. Neither field travels.
struct NetworkNotificationMessage : Tessel::json::events::NetworkMessageEvent {
  using NotificationType = GameNotification::NotificationType;

  std::shared_ptr<GameNotification> notification;
  NotificationType BehaviorType = NotificationType::Unknown;

  /// Throws InvalidOperationException when no notification is attached.
  void Consume();

 protected:
  NetworkNotificationMessage() = default;
};
