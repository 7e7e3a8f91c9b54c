/*
 * Answers the landing menu's buttons with scene changes, a dialog or an app link, each run through
 * CommandUtil.
 */
#include "hub/menu/landing_menu.h"

#include "hub/menu/games_menu.h"
#include "shell/app/app_commands.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"

namespace ldg::menus {

void LodgeLandingSelectMenu::Event_GoToLobby() { CommandUtil::Execute(showLobbySelect()); }

void LodgeLandingSelectMenu::Event_GoToCompanions() {
  CommandUtil::Execute(Make<ChangeScene>(LodgeScenes().Companions, /*forced=*/true));
}

void LodgeLandingSelectMenu::Event_OpenExploreGames() {
  CommandUtil::Execute(Finder::FindOrThrow<LodgeExploreGamesMenu>().Show());
}

// The dialog is looked up only after the scene change has finished, since it belongs to the lobby
// scene. Being static, the routine needs nothing from this menu, which may be gone by then.
Routine LodgeLandingSelectMenu::showLobbySelect() {
  co_yield Make<ChangeScene>(LodgeScenes().Lobby, /*forced=*/true);
  co_yield Finder::FindOrThrow<DefaultDialogRenderer>().Show();
}

void LodgeLandingSelectMenu::Event_LaunchHalcyon() {
  Log::Info("Event_LanchHalcyon");
  CommandUtil::Execute(Make<OpenURL>("halcyon://launched=ldg"));
}

}  // namespace ldg::menus
