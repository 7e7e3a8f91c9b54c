/*
 * Passes consumption of a message on to the notification it arrived in, once one is attached.
 */
#include "serialization/messages/network_notification_message.h"

#include "runtime/core/exceptions.h"

void NetworkNotificationMessage::Consume() {
  if (!notification) {
    throw runtime::InvalidOperationException(
        "Attempted to consume a notification, but there was no associated notification.");
  }
  notification->Consume();
}
