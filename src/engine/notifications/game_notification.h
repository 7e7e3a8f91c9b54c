#pragma once

#include <string>

#include "foundation/hfi_event.h"
#include "runtime/core/guid.h"

/// A notice for the player that can be activated once and consumed once, and raises an event for each.
class GameNotification : public runtime::Object {
 public:
  enum class NotificationType { Unknown, AutoAcknowledge, NoPopup, Normal };

  struct ActivateEvent : Tessel::json::events::HFIEvent {};
  struct ConsumeEvent : Tessel::json::events::HFIEvent {};

  GameNotification(runtime::Guid id, std::string title, std::string text, NotificationType behaviorType)
      : id(id), title(std::move(title)), text(std::move(text)), BehaviorType(behaviorType) {}

  virtual void Activate();
  void Consume();
  bool Activated() const { return activated; }
  bool Consumed() const { return consumed; }

  runtime::Guid id;
  std::string title;
  std::string text;
  NotificationType BehaviorType;

 private:
  bool activated = false;
  bool consumed = false;
};
