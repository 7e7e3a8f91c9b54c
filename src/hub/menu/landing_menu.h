#pragma once

#include "online/menus/game_select_menu.h"
#include "shell/vocabulary.h"

namespace ldg::menus {

/// The home dialog of the landing scene.
class LodgeLandingSelectMenu : public qiv::src::menus::GameSelectMenu {
 public:
  void Event_GoToLobby();
  void Event_GoToCompanions();
  void Event_OpenExploreGames();
  /// Starts the sibling app through its URL scheme.
  void Event_LaunchHalcyon();

 private:
  void Start() override {
    GameSelectMenu::Start();
    StartRoutine(Show());
  }
  /// Shows the lobby scene's home dialog once the scene has come.
  static Routine showLobbySelect();
};

}  // namespace ldg::menus
