/*
 * Sets each flag before dispatching its event, so a repeated call, even from a handler, sends
 * nothing more.
 */
#include "engine/notifications/game_notification.h"

#include <utility>

#include "engine/events/event_extensions.h"

void GameNotification::Activate() {
  if (std::exchange(activated, true)) return;
  hfi::core::events::DispatchEvent(*this, ActivateEvent());
}

void GameNotification::Consume() {
  if (std::exchange(consumed, true)) return;
  hfi::core::events::DispatchEvent(*this, ConsumeEvent());
}
