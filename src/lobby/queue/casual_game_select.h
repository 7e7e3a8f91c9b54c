#pragma once

#include "shell/vocabulary.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime
namespace hfi::core::networking::commands {
class HfiWebRequestCommand;
}

namespace boardgames::menus {

/// Joins and leaves the game service's casual queue, and shows how many wait in it. The service is the only
/// record of whether the player is queued; failed requests change nothing on screen.
class CasualGameSelect : public DialogRenderer {
 public:
  using Request = hfi::core::networking::commands::HfiWebRequestCommand;

  /// Asks for the queue's state every three seconds, until the dialog is hidden or a request fails.
  Routine Show() override;
  /// The answer to a request that is under way is still shown.
  void Hide() override;

  void JoinCasualQueue();
  void LeaveCasualQueue();

  /// What each of the three requests does with its answer. One that cannot be read changes nothing.
  void HandleCasualQueueStatus(const Request& request);
  void HandleJoinCasualQueue(const Request& request);
  void HandleLeaveCasualQueue(const Request& request);

  Ref<runtime::Button> JoinCasualQueueButton;
  Ref<runtime::Button> LeaveCasualQueueButton;
  Ref<runtime::Label> queueSizeLabel;
  Ref<SceneObject> inQueueLabel;

 private:
  Routine poll();
  void send(const std::string& endpoint, void (CasualGameSelect::*handle)(const Request&));
  void showState(bool inQueue, int queuedPlayers);

  /// From showing to hiding.
  bool active = false;
  RoutineHandle polling;
};

}  // namespace boardgames::menus
