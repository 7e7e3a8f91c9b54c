/*
 * Registers the hub's screens, each with a routine that brings the running app to the state to be
 * shown. The routines wait for the shelves, then drive the live objects that they find in the
 * scene; GoToShelf is the exception, as it is the start that leads to the shelves. The catalog
 * dialog needs none of this, being registered with a function that builds it and one that fills
 * it.
 */
#include "hub/screens/previews.h"

#include "hub/gamebox/gamebox.h"
#include "hub/menu/catalog_dialog.h"
#include "hub/menu/games_menu.h"
#include "hub/menu/landing_menu.h"
#include "hub/menu/main_nav.h"
#include "hub/screens/catalog_dialog.h"
#include "hub/screens/options.h"
#include "hub/shelf/game_shelf_cycle.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"
#include "shell/screens/preview.h"
#include "storage/settings/prefs.h"
#include "theme/screen_registry.h"

namespace hub {

namespace {

using namespace ldg::menus;
using ldg::ui::gamebox::Gamebox;
using ldg::ui::shelf::Shelf;

Routine ShowShelf(Shelf shelf) {
  co_yield WaitForShelves();
  Finder::FindOrThrow<ldg::ui::shelf::ShelfVirtualCameraController>().SetShelfActive(shelf);
  co_yield WaitForSecondsRealtime(theme::kShowSeconds);
}

Routine ShowBox() {
  co_yield WaitForShelves();
  runtime::BaseEventData press;
  // Submits the third box found, as a key press would, so at least three boxes must stand.
  runtime::FindComponentsOfType<Gamebox>().at(2)->OnSubmit(press);
  co_yield WaitForSecondsRealtime(theme::kShowSeconds);
}

Routine ShowGamesMenu() {
  co_yield WaitForShelves();
  Finder::FindOrThrow<LodgeMainNav>().SimulateGamesClick();
}

Routine GoToShelf() { co_yield Make<ChangeScene>(LodgeScenes().Shelf, /*forced=*/true); }

Routine ShowLanding() {
  co_yield WaitForShelves();
  // The wait above lets the app's start finish at the shelves before this second change of scene
  // begins.
  co_yield Make<ChangeScene>(LodgeScenes().Landing, /*forced=*/true);
}

Routine ShowExploreGames() {
  co_yield ShowLanding();
  // The landing scene's own menu has to be open before the explore menu is shown.
  co_yield WaitUntil([] { return DialogRenderer::IsOpen<LodgeLandingSelectMenu>(); });
  co_yield Finder::FindOrThrow<LodgeExploreGamesMenu>().Show();
}

void FillCatalog(qiv::src::menus::CatalogDialog& dialog) {
  // One row of each kind: new, updated and already seen. The pictures are those that the local services
  // publish, and the links have the form of theirs.
  Prefs().SeenCatalogTitles.Set("mosaic:1.3,zephyr:");
  // Measured against the list just set, willow is missing and so new, mosaic was seen at 1.3 and
  // is now 1.4, and zephyr has no version in either place and so is already seen. The list is set
  // first so that it is in place when the dialog is configured.
  dialog.Configure(
      {.catalog = {{{.key = "willow",
                     .displayText = "Halcyon: seven calm days on the river.",
                     .imageURL = "art/willow.svg",
                     .androidLinkURL = "https://store.gamelodge.example/willow"},
                    {.key = "mosaic",
                     .version = "1.4",
                     .displayText = "Gobbet: it is always hungry, and the pantry has a new shelf.",
                     .imageURL = "art/mosaic.svg",
                     .androidLinkURL = "https://store.gamelodge.example/mosaic"},
                    {.key = "zephyr",
                     .displayText = "Zephyr: the companion that flies your rivals for you.",
                     .imageURL = "art/zephyr.svg",
                     .androidLinkURL = "https://store.gamelodge.example/zephyr"}}}});
}

}  // namespace

Routine WaitForShelves() {
  // The first box to appear ends this wait, however many are still to come.
  co_yield WaitWhile([] { return runtime::FindComponentsOfType<Gamebox>().empty(); });
  // The spinner of the catalog's request has to fade.
  co_yield WaitForSecondsRealtime(2 * theme::kShowSeconds);
}

void RegisterHubScreens() {
  using theme::Screens::RegisterInApp;
  theme::Screens::SetAppStart(GoToShelf);
  RegisterInApp("hub/MyGames", [] { return ShowShelf(Shelf::MyGames); });
  // The screen's name differs from the shelf's here: companions stand on Shelf::MyApps.
  RegisterInApp("hub/Companions", [] { return ShowShelf(Shelf::MyApps); });
  RegisterInApp("hub/Shop", [] { return ShowShelf(Shelf::Shop); });
  RegisterInApp("hub/GameboxPrompt", ShowBox);
  RegisterInApp("hub/GamesMenu", ShowGamesMenu);
  RegisterInApp("hub/Landing", ShowLanding);
  RegisterInApp("hub/ExploreGames", ShowExploreGames);
  RegisterOptionsScreens();
  shell::RegisterDialogScreen<qiv::src::menus::CatalogDialog>("hub/CatalogDialog", BuildCatalogDialog,
                                                              FillCatalog);
}

}  // namespace hub
