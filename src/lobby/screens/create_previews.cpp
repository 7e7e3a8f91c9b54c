/*
 * Registers the screens for creating a match and for waiting in one, each under a name that starts
 * with "lobby/". The create dialog is registered once for each title and runs in the app, as it
 * depends on the catalog; the others come from their builders, and the waiting room is filled with
 * a made-up match.
 */
#include "lobby/screens/create_previews.h"

#include "lobby/create/match_setup_dialogs.h"
#include "lobby/screens/create_game.h"
#include "lobby/screens/match_setup.h"
#include "lobby/screens/waiting_room.h"
#include "online/catalog/catalog.h"
#include "shell/screens/preview.h"
#include "theme/screen_registry.h"
#include "theme/tokens.h"

namespace lobby {

namespace {

using namespace boardgames::menus;

// Takes the alias by value, since the routine resumes after its caller has returned.
Routine ShowCreateMenu(std::string alias) {
  co_yield WaitUntil([] {
    const auto catalog = Finder::TryFind<ldg::catalog::CatalogProvider>();
    return catalog && catalog->Initialized();
  });
  // The spinner of the catalog's request has to fade.
  co_yield WaitForSecondsRealtime(2 * theme::kShowSeconds);
  auto& menu = Finder::FindOrThrow<ConfigureGameDialog>();
  // Set before the dialog shows, so that it opens on the wanted title.
  menu.SetActiveClient(alias);
  co_yield menu.Show();
}

void FillRoom(WaitingForPlayersDialog& room) {
  HFIPendingGameMetadata game;
  game.game = "cobalt";
  game.matchType = kCasual;
  game.maximumPlayerSessionCount = 4;
  game.aiPlayerCount = 1;
  // The second name is long and contains markup, which shows how the room copes with both.
  game.playersInGame = {
      {AccountID::New(), "Wren+0412", {}},
      {AccountID::New(), "<b>Alder</b> of the very long and winding name, the Younger+7781", {}}};
  room.Init(game, nullptr);
}

}  // namespace

void RegisterCreateScreens() {
  for (const std::string alias : {"pomelo", "willow", "cobalt", "harbor", "mosaic", "rivet", "tundra"}) {
    // The lambda copies the alias, because the loop's variable is gone by the time the screen is
    // opened.
    theme::Screens::RegisterInApp("lobby/Create_" + alias, [alias] { return ShowCreateMenu(alias); });
  }
  shell::RegisterDialogScreen<WaitingForPlayersDialog>("lobby/WaitingRoom", BuildWaitingRoom, FillRoom);
  shell::RegisterDialogScreen<OnlineMatchSetupDialog>("lobby/OnlineMatchSetup", BuildOnlineMatchSetup);
  shell::RegisterDialogScreen<PassAndPlaySetupDialog>("lobby/PassAndPlaySetup", BuildPassAndPlaySetup);
}

}  // namespace lobby
