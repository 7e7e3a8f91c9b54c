/*
 * Builds the landing scene: the camera and the room first, then one canvas with two dialogs on it,
 * the menu and the page of games to explore. Buttons report to methods of their own dialog. The
 * explore page also hands over its provider, its list and the list's content, so that its dialog
 * can fill the list and answer a retry.
 */
#include "hub/screens/landing_scene.h"

#include "hub/menu/games_menu.h"
#include "hub/menu/landing_menu.h"
#include "hub/screens/room/room.h"
#include "hub/screens/room/stage.h"
#include "runtime/render/virtual_camera.h"
#include "shell/screens/kit.h"

namespace hub {

namespace {

using namespace ldg::menus;
using namespace theme;

void BuildLandingMenu(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<LodgeLandingSelectMenu>(canvas, Popup("hub.name", 420));
  body.Text("landing.welcome").Tinted(Tone::Muted);
  body.Primary("landing.lobby").OnClick(menu, &LodgeLandingSelectMenu::Event_GoToLobby);
  // The shelves are the way back from here, so the back key goes there too.
  body.PressedByBackKey(
      body.Secondary("shelf.myapps").OnClick(menu, &LodgeLandingSelectMenu::Event_GoToCompanions));
  body.Secondary("landing.explore").OnClick(menu, &LodgeLandingSelectMenu::Event_OpenExploreGames);
  body.Secondary("landing.halcyon").OnClick(menu, &LodgeLandingSelectMenu::Event_LaunchHalcyon);
}

void BuildExploreGames(SceneObject& canvas) {
  auto [dialog, body] = shell::Dialog<LodgeExploreGamesMenu>(canvas, Page("landing.explore"));
  body.BackButton().OnClick(dialog, &LodgeExploreGamesMenu::GoBack);
  dialog.catalogGameProvider = body.Add<SubscriptionProvider>();
  const auto list = body.List({.empty = "landing.explore.empty", .emptyIcon = "explore"})
                        .OnRetry(dialog, &LodgeExploreGamesMenu::Event_Retry);
  // The dialog needs both: the list as a whole, and the content inside it where the entries go.
  dialog.list = list;
  dialog.gameContainer = list.Content();
}

}  // namespace

void BuildLandingScene(SceneObject& scene) {
  room::BuildCamera(scene);
  // The virtual camera sits on an object placed in the room, apart from what BuildCamera makes, so
  // this screen's angle is set here and not there.
  SceneObject& view = room::Place(room::BuildRoom(scene), "View", {0, 1.5F, -19}, {6, 0, 0});
  view.AddComponent<runtime::VirtualCamera>().fieldOfView = 28;

  const Box canvas = ScreenCanvas(scene, "Landing");
  BuildLandingMenu(canvas);
  BuildExploreGames(canvas);
}

}  // namespace hub
