#pragma once

#include "shell/vocabulary.h"

namespace runtime {
class Button;
class Label;
}  // namespace runtime

namespace boardgames::menus {

/// Joins and leaves the game service's casual queue, and shows how many wait in it. The service is the only
/// record of whether the player is queued; failed requests change nothing on screen.
class CasualGameSelect : public DialogRenderer {
 public:
  /// Asks for the queue's state every three seconds, until the dialog is hidden or a request fails.
  Routine Show() override;
  void Hide() override;

  void JoinCasualQueue();
  void LeaveCasualQueue();

  Ref<runtime::Button> JoinCasualQueueButton;
  Ref<runtime::Button> LeaveCasualQueueButton;
  Ref<runtime::Label> queueSizeLabel;
  Ref<SceneObject> inQueueLabel;

 private:
  enum class Reply { TellsWhetherQueued, MeansQueued };

  Routine poll();
  /// Shows the reply's state.
  Failable ask(const std::string& endpoint, Reply reply);
  void showState(bool inQueue, int queuedPlayers);

  RoutineHandle polling;
};

}  // namespace boardgames::menus
