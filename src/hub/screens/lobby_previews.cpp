/*
 * Registers four previews that bring up the lobby and chat screens in the running hub with sample
 * data. Each waits for the shelves and marks a tab on the navigation as chosen. The lobby preview
 * fills the menu's lists from its row templates; the game details and join dialog previews run it
 * first and go on from there, while the chat preview opens its own view and feeds lines to the
 * chat provider.
 */
#include "hub/screens/lobby_previews.h"

#include <algorithm>

#include "foundation/text/l.h"
#include "foundation/util/unix_time_util.h"
#include "hub/menu/main_nav.h"
#include "hub/screens/previews.h"
#include "lobby/chat/lodge_chat_view.h"
#include "lobby/chat/lodge_lobby_chat_provider.h"
#include "lobby/join/lodge_game_details_dialog.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "lobby/menu/overview_item.h"
#include "lobby/rows/online_game_menu_item.h"
#include "lobby/screens/samples.h"
#include "runtime/ui/widgets/dropdown.h"
#include "theme/screen_registry.h"

namespace hub {
namespace {

using ldg::menus::LodgeMainNav;
using namespace ldg::ui::menus;

Routine ShowLobby() {
  co_yield WaitForShelves();
  // Set without notifying, so the tab looks chosen but its change handlers do not run.
  Finder::FindOrThrow<LodgeMainNav>().lobby->SetIsOnWithoutNotify(true);
  auto& menu = Finder::FindOrThrow<LodgeLobbySelectMenu>();
  // Showing it properly would need a player.
  menu.animator->sceneObject().SetActive(true);
  menu.ToggleVisibility(true);
  menu.filterDropdown->AddOption(L::LT("multiplayer.all"));
  // Kept in one vector because the rows and the counts on the tiles below must come from the same
  // matches.
  const std::vector<HFIPendingGameMetadata> matches = lobby::SampleMatches();
  for (const HFIPendingGameMetadata& match : matches) {
    Instantiate(*menu.gameEntryTemplate, menu.gameEntryList).Configure(match, menu);
  }
  // As the list from the lobby's server counts them.
  for (const auto& tile :
       menu.overviewItemsContainer->GetComponentsInChildren<LodgeLobbyGameOverviewItem>()) {
    // If two of three matches have this tile's client code, the tile gets 2. A tile that no match
    // fits is set to 0 rather than left as it was.
    tile->UpdateGamesCount(static_cast<int>(std::ranges::count_if(
        matches, [&](const auto& match) { return ::lobby::ClientCode(match.game) == tile->Client(); })));
  }
  menu.activeGamesGroup->SetActive(true);
  for (const saves::SaveMetaData& game : lobby::SampleActiveGames()) {
    Instantiate(*menu.continueGameEntryTemplate, menu.activeGamesContainer)
        .Configure(game, *game.game, menu, menu.continueGameSubMenu);
  }
}

Routine ShowGameDetails() {
  co_yield ShowLobby();
  // Works on a row that ShowLobby has just made, so the sample active games must not be empty.
  Finder::FindOrThrow<LodgeLobbySelectMenu>()
      .activeGamesContainer->GetComponentInChildren<LodgeLobbySelectMenu::Row>()
      ->Event_ShowContinueSubItem();
}

Routine ShowJoinDialog() {
  co_yield ShowLobby();
  // A copy of the first sample, so the password mark below does not reach the row already in the
  // list. There must be at least one sample.
  HFIPendingGameMetadata match = lobby::SampleMatches().front();
  match.hasPassword = true;
  co_yield Finder::FindOrThrow<LodgeGameDetailsDialog>().Init(match, nullptr, nullptr).Show();
}

Routine ShowChat() {
  co_yield WaitForShelves();
  Finder::FindOrThrow<LodgeMainNav>().chat->SetIsOnWithoutNotify(true);
  const Ref chat = Finder::FindOrThrow<LodgeChatView>();
  co_yield chat->Show();
  // The lines are added only once the animator reports the submenu as visible, not as soon as Show
  // is done.
  co_yield WaitUntil([chat] { return chat->animator->GetBool("SubmenuVisible"); });

  const std::pair<const char*, const char*> lines[] = {{"Wren+0021", "lobby.sample.chat.1"},
                                                       {"Alder+0350", "lobby.sample.chat.2"},
                                                       {"Wren+0021", "lobby.sample.chat.3"}};
  for (const auto& [name, key] : lines) {
    // The lines go to the provider rather than to the view, in the order of the array, each
    // stamped with the time at which it is added.
    Finder::FindOrThrow<ldg::chat::LodgeLobbyChatProvider>().ChatMessageAdded(
        Networking::lobby::ChatMessage{.timestamp = UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow()),
                                       .screenName = name,
                                       .message = L::LT(key),
                                       .game = "pomelo"});
  }
}

}  // namespace

void RegisterLobbyPreviews() {
  using theme::Screens::RegisterInApp;
  // The routines are passed on, not called, so registering shows nothing by itself.
  RegisterInApp("lobby/HubLobby", ShowLobby);
  RegisterInApp("lobby/GameDetails", ShowGameDetails);
  RegisterInApp("lobby/JoinDialog", ShowJoinDialog);
  RegisterInApp("lobby/Chat", ShowChat);
}

}  // namespace hub
