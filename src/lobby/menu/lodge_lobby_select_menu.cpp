/*
 * Shows two lists, the open matches that the lobby announces and the player's own running games,
 * and narrows both with one set of filters. News about the player's games raises `gamesChanged`,
 * which `Update` turns into a fetch once the menu is visible. Filter events change `activeFilters`
 * and apply them to the existing rows without a new request. `countedGames` remembers the title of
 * each counted match, so that the overview tiles can follow matches as they come and go. `Show`
 * waits for `started` before it fills the dropdown.
 */
#include "lobby/menu/lodge_lobby_select_menu.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "content/notifications/notifications.h"
#include "engine/scene/hierarchy.h"
#include "foundation/text/l.h"
#include "lobby/chat/lodge_chat_view.h"
#include "lobby/client/disconnected_menu_alert.h"
#include "lobby/create/configure_game_dialog.h"
#include "lobby/frame/game_lobby.h"
#include "lobby/menu/overview_item.h"
#include "lobby/rows/online_game_menu_item.h"
#include "online/account/login_form.h"
#include "online/catalog/catalog.h"
#include "online/games/game_requests.h"
#include "platform/vocabulary.h"
#include "runtime/ui/widgets/dropdown.h"
#include "serialization/session/session_provider.h"
#include "shell/lodge_scenes.h"
#include "shell/scenes/change_scene.h"
#include "storage/settings/prefs.h"

namespace ldg::ui::menus {
namespace {

using catalog::CatalogProvider;
using hfi::core::session::SessionProvider;

/// Games whose computer players have a higher number are not for this hub.
constexpr int kHighestKnownAI = 9;

bool HasUnknownAI(const StringMap& options) {
  return std::ranges::any_of(std::array{"AIPlayerMetadata.0", "AIPlayerMetadata.1"}, [&](const char* key) {
    if (!options.contains(key)) return false;
    const std::string& metadata = options.at(key);
    // The number stands before the first semicolon: "12;x" gives 12, which is above 9 and hides
    // the game, while "9;x" passes. Without a semicolon the whole text is parsed.
    return lobby::ParseInt(metadata.substr(0, metadata.find(';'))) > kHighestKnownAI;
  });
}

void SetInForce(std::unordered_set<std::shared_ptr<const match::ILobbyGameFilter>>& filters,
                const std::shared_ptr<const match::ILobbyGameFilter>& filter, bool inForce) {
  if (inForce) {
    filters.insert(filter);
  } else {
    filters.erase(filter);
  }
}

Routine ReturnToLanding() {
  co_yield Make<ChangeScene>(LodgeScenes().Landing, /*forced=*/true);
  // The renderer is looked up after the scene change has finished, so it is the one that exists in
  // the landing scene. The routine uses no member of the menu.
  co_yield Finder::FindOrThrow<DefaultDialogRenderer>().Show();
}

}  // namespace

void LodgeLobbySelectMenu::Start() {
  allOption = L::LT("multiplayer.all");
  // Index 0 is the dropdown's "all" entry and stands for the menu's own client.
  ldgEntry = {0, client};
  Finder::FindOrThrow<qiv::src::menus::LoginForm>().RegisterPostLoginAction(
      {this, &LodgeLobbySelectMenu::reopenAfterLogin}, /*resetAfterClose=*/false);
  SessionProvider::Find().AddListener<SessionProvider::Disconnected>(
      this, [this](const SessionProvider::Disconnected& event) {
        // Other reasons for a disconnect leave the lists and the cached games alone.
        if (event.reason == hfi::core::session::DisconnectReasons::Logout) signedOut();
      });
  notifications = Finder::TryFind<hfi::core::notifications::Notifications>();
  StartRoutine(spawnFirstOverviewItems());
}

void LodgeLobbySelectMenu::Update() {
  // A turn, a new game or a resignation changes the list of the player's games.
  if (notifications && notifications->Initialized() &&
      std::exchange(seenNotifications, notifications->Version()) != notifications->Version()) {
    gamesChanged = true;
  }
  // A game's details stay as they are while the player reads them.
  if (gamesChanged && Visible() && !continueGameSubMenu->sceneObject().ActiveSelf()) {
    // Lowering the flag before the fetch starts lets a change that arrives during the fetch raise
    // it again. Several changes while the menu is hidden cost one fetch.
    gamesChanged = false;
    lastGamesRefresh.reset();
    StartRoutine(getLatestActiveGames());
  }
}

void LodgeLobbySelectMenu::OnDestroy() {
  // The listener captures `this`, so it must not outlive the menu. The provider may already be
  // gone at this point.
  if (const auto session = Finder::TryFind<SessionProvider>()) session->RemoveListeners(this);
}

void LodgeLobbySelectMenu::forgetPlayer() {
  disposeSocket();
  destroyRows();
  cachedReconnectableGames.clear();
}

void LodgeLobbySelectMenu::signedOut() {
  forgetPlayer();
  lastGamesRefresh.reset();
  showFetchFailed(false);
  CloseContinueGameSubmenu();
  SceneObjectUtil::DestroyAllChildren(activeGamesContainer);
  continueGameMenuItems.clear();
  Event_VersionChanged();
  // Everything in the lobby needs an account; the way back in is signing in.
  if (lobbyParent && lobbyParent->Visible()) {
    lobbyParent->GoBack();
  } else if (Visible()) {
    GoBack();
  }
}

void LodgeLobbySelectMenu::reopenAfterLogin() {
  // The old socket goes before a new one is set up, so nothing of the previous account's
  // connection or cached games carries over.
  forgetPlayer();
  initializeSocket();
  StartRoutine(fetchActiveGames());
}

Routine LodgeLobbySelectMenu::Show() {
  // The dropdown and the counts need the catalog's titles.
  while (!started) {
    co_yield NextFrame();
  }
  if (isRefreshDue()) {
    destroyRows();
    SceneObjectUtil::DestroyAllChildren(activeGamesContainer);
  }
  setDropdownOptions();
  // Selects "all" again on every show, to match the dropdown that was just rebuilt.
  Event_GameFilterChanged(0);
  // This has to follow the filter change, which may switch the group on for rows that are still
  // there.
  activeGamesGroup->SetActive(false);
  continueGameMenuItems.clear();
  CloseContinueGameSubmenu();

  co_yield RankedGameSelect::Show();
  // The steps run one after another: the check for a live game to reconnect to starts when the
  // player's games have been dealt with.
  co_yield getLatestActiveGames();
  co_yield Make<qiv::src::matchMaking::commands::CheckForReconnectableLiveGameCommand>(
      Prefs().GameURL.Get(), PlatformProvider::TokenString(), client);
}

void LodgeLobbySelectMenu::Hide() {
  // Goes at once, while the rest of the menu hides in the routine.
  noAvailableGames->SetActive(false);
  StartRoutine(HideAndWait());
}

Routine LodgeLobbySelectMenu::HideAndWait() {
  CloseContinueGameSubmenu();
  co_yield StepThrough(LodgeRankedGameSelect::HideAndWait());
}

void LodgeLobbySelectMenu::CreateGame() {
  CreateGame(activeClientFilter ? activeClientFilter->Client() : "");
}

void LodgeLobbySelectMenu::CreateGame(const std::string& gameName) {
  // The title is set before the base class starts its create flow, so that the dialog has it by
  // then.
  Finder::FindOrThrow<boardgames::menus::ConfigureGameDialog>().SetActiveClient(gameName);
  RankedGameSelect::CreateGame();
}

void LodgeLobbySelectMenu::Event_Refresh() {
  destroyRows();
  // The open matches need the lobby connection; the fetch of the player's own games is started
  // either way.
  if (IsConnected()) {
    requestListAgain();
  }
  continueGameMenuItems.clear();
  StartRoutine(getLatestActiveGames());
}

void LodgeLobbySelectMenu::Event_GoToChat() { Finder::FindOrThrow<LodgeChatView>().ShowFrom(*this); }

void LodgeLobbySelectMenu::Event_OpenFindGame() {
  CommandUtil::Execute(Finder::FindOrThrow<RankedGameSelect>().Show());
}

void LodgeLobbySelectMenu::Event_ReturnToLanding() { CommandUtil::Execute(ReturnToLanding()); }

void LodgeLobbySelectMenu::showConnectionError() {
  // Unless the session's alert has already told the player of the same loss.
  const auto alert = Finder::TryFind<qiv::src::menus::DisconnectedMenuAlert>();
  if (!alert || !alert->IsTelling()) {
    gotoConnectionError();
    if (alert) alert->NoteLobbyLossTold();
  }
  if (lobbyParent) {
    lobbyParent->GoBack();
  }
  OnConnectionLost.Invoke();
}

void LodgeLobbySelectMenu::HandleLobbyGameList(const Games& games) {
  RankedGameSelect::HandleLobbyGameList(games);
  // A full list replaces all earlier counts. With games of titles A, B and A, the tile for A is
  // reset and then gets 2. Games without an ID are left out, since their removal could not be
  // matched later.
  countedGames.clear();
  for (const HFIPendingGameMetadata& game : games) {
    if (game.gameID) countedGames.emplace(*game.gameID, lobby::ClientCode(game.game));
  }
  for (const auto& tile : overviewItems) {
    tile->ResetCount();
    tile->UpdateGamesCount(
        static_cast<int>(std::ranges::count(countedGames | std::views::values, tile->Client())));
  }
}

void LodgeLobbySelectMenu::HandleLobbyGameAdded(const LobbyGameAdded& message) {
  RankedGameSelect::HandleLobbyGameAdded(message);
  const HFIPendingGameMetadata& game = *message.gameSession;
  // The server may tell of a game that its list has already brought.
  if (game.gameID && countedGames.emplace(*game.gameID, lobby::ClientCode(game.game)).second) {
    countOnTile(countedGames.at(*game.gameID), 1);
  }
}

void LodgeLobbySelectMenu::HandleLobbyGameRemoved(const LobbyGameRemoved& message) {
  if (const auto counted = message.gameID ? countedGames.find(*message.gameID) : countedGames.end();
      counted != countedGames.end()) {
    // The title comes from the stored entry, as the message is read only for its ID. The tile must
    // be updated before the erase, which ends the life of that entry. An ID that was never counted
    // lowers nothing.
    countOnTile(counted->second, -1);
    countedGames.erase(counted);
  }
  RankedGameSelect::HandleLobbyGameRemoved(message);
}

Failable LodgeLobbySelectMenu::JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) {
  // A started casual match is now one to continue, also for a host who went back to the lobby while it
  // filled; so is a friend match, of which the services tell only the others.
  gamesChanged = true;
  return LodgeRankedGameSelect::JoinOnlineMatch(session, scenario);
}

bool LodgeLobbySelectMenu::isGameValidForLobby(const HFIPendingGameMetadata& game) const {
  if (std::ranges::count(ignoreLobbyGames, lobby::ClientCode(game.game)) > 0) return false;
  return !game.options || !HasUnknownAI(*game.options);
}

void LodgeLobbySelectMenu::setDropdownOptions() {
  dropdownClientMap = {ldgEntry};
  std::vector<std::string> options{allOption};
  for (const auto& title : catalogProvider->OwnedGames()) {
    if (title.Alias.empty()) {
      Log::Error("Alias missing for game: " + title.Name + ", not adding it to the list.");
      continue;
    }
    // The key is the position the title is about to take. "All" holds 0, so the first title gets
    // 1. A title without an alias uses up no position: if the second of three has none, the third
    // gets 2, and keys and dropdown lines stay in step.
    dropdownClientMap.emplace(static_cast<int>(options.size()), lobby::ClientCode(title.Alias));
    options.push_back(L::LT(title.Name));
  }
  filterDropdown->ClearOptions();
  filterDropdown->AddOptions(options);
}

void LodgeLobbySelectMenu::Event_GameFilterChanged(int index) {
  // The set holds pointers, so the old filter must be erased before `activeClientFilter` points to
  // a new one. Otherwise two title filters would be in force, and a row that names a title could
  // not pass both.
  activeFilters.erase(activeClientFilter);
  if (const auto entry = dropdownClientMap.find(index);
      entry != dropdownClientMap.end() && entry->second != LdgClient) {
    activeClientFilter = std::make_shared<match::ClientFilter>(entry->second);
    activeFilters.insert(activeClientFilter);
  }
  filterActiveGames();
  filterOpenGames();
}

void LodgeLobbySelectMenu::Event_ToggleFriendsOnlyFilter(bool isOn) {
  SetInForce(activeFilters, friendsOnlyFilter, isOn);
  filterOpenGames();
}

void LodgeLobbySelectMenu::Event_TogglePublicGamesFilter(bool isOn) {
  SetInForce(activeFilters, publicGamesFilter, isOn);
  filterOpenGames();
}

void LodgeLobbySelectMenu::updateListDisplay() {
  // The base class updates the display first, and the filters then decide which rows stay visible.
  RankedGameSelect::updateListDisplay();
  filterOpenGames();
}

void LodgeLobbySelectMenu::filterOpenGames() {
  const std::optional<bool> anyShown = applyAllActiveFilters(*openGamesContainer, /*clientOnly=*/false);
  if (anyShown) {
    noAvailableGames->SetActive(!*anyShown);
  }
  // There are matches, and the filters hide every one of them.
  const bool hiddenByFilters = anyShown == false;
  if (noMatchesText) noMatchesText->SetActive(!hiddenByFilters);
  if (noMatchesForFiltersText) noMatchesForFiltersText->SetActive(hiddenByFilters);
}

void LodgeLobbySelectMenu::filterActiveGames() {
  if (const auto anyShown = applyAllActiveFilters(*activeGamesContainer, /*clientOnly=*/true)) {
    // After a failed fetch the group stays visible even if the title filter hides every row.
    activeGamesGroup->SetActive(*anyShown || activeGamesFailed);
  }
}

// The result has three states: empty when the container has no rows, false when the filters hide
// them all, and true when at least one is shown. Callers rely on the difference between the first
// two.
std::optional<bool> LodgeLobbySelectMenu::applyAllActiveFilters(const SceneObject& container,
                                                                bool clientOnly) const {
  match::LobbyRows all;
  for (const Ref<SceneObject>& child : container.Children()) {
    if (const auto row = child->GetComponent<Row>()) all.push_back(row);
  }
  if (all.empty()) return std::nullopt;

  // Filters erase from a copy, while `all` keeps every row, so a row hidden by an earlier filter
  // can be shown again.
  match::LobbyRows passed = all;
  for (const FilterPtr& filter : activeFilters) {
    // The friends and public filters read an open match's session, which rows of the player's own
    // games are not meant for. With `clientOnly`, just the title filter runs. Since filters only
    // remove rows, the set's unspecified order does not affect the result.
    if (!clientOnly || dynamic_cast<const match::ClientFilter*>(filter.get())) filter->Filter(passed);
  }

  const std::unordered_set<Ref<Row>> shown(passed.begin(), passed.end());
  for (const Ref<Row>& row : all) {
    row->sceneObject().SetActive(shown.contains(row));
  }
  return !shown.empty();
}

}  // namespace ldg::ui::menus
