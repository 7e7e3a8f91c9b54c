#pragma once

#include "shell/vocabulary.h"

namespace ldg::menus {

/// The home dialog of the landing scene.
class LodgeLandingSelectMenu : public DefaultDialogRenderer {
 public:
  void Event_GoToLobby();
  void Event_GoToCompanions();
  void Event_OpenExploreGames();
  /// Starts the sibling app through its URL scheme.
  void Event_LaunchHalcyon();

 private:
  void Start() override { StartRoutine(Show()); }
};

}  // namespace ldg::menus
