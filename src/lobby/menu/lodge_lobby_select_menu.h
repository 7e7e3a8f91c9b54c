#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "lobby/menu/lobby_game_filters.h"
#include "lobby/menu/lodge_ranked_game_select.h"
#include "online/games/continue_game_menu_item.h"
#include "runtime/core/clock.h"
#include "storage/saves/save_meta_data.h"

namespace boardgames {
class ContinueGamesBadge;
}
namespace hfi::core::notifications {
class Notifications;
}
namespace ldg::catalog {
class CatalogProvider;
class GameboxAssetsProvider;
}  // namespace ldg::catalog
namespace runtime {
class Dropdown;
}
namespace theme {
class ListView;
}  // namespace theme

namespace ldg::ui::menus {

class LodgeLobbyGameOverviewItem;

/// The hub's lobby: a tile for each title, the open matches of all titles with their filters, and the
/// player's own games to continue. Its connection opens at sign-in and outlasts hiding.
class LodgeLobbySelectMenu : public LodgeRankedGameSelect, public qiv::src::menus::IContinueGameMenu {
 public:
  /// The client code that stands for all titles.
  static constexpr const char* LdgClient = "Ldg";

  Routine Show() override;
  void Hide() override;
  Routine HideAndWait() override;
  void GoBack() override { Hide(); }

  /// Preselects the title that was last chosen in the dropdown, if any was.
  void CreateGame() override;
  void CreateGame(const std::string& gameName);

  void Event_GameFilterChanged(int index);
  void Event_ToggleFriendsOnlyFilter(bool isOn);
  void Event_TogglePublicGamesFilter(bool isOn);
  void Event_Refresh();
  void Event_GoToChat();
  void Event_OpenFindGame();
  void Event_ReturnToLanding();
  void Event_VersionChanged() {
    activeGamesGroup->SetActive(!continueGameMenuItems.empty() || activeGamesFailed);
  }

  /// These three continue a game in its title's app, unless another is being continued.
  void PlayPBMTurn(const PBMTurnReady& message) override;
  void ReconnectTo(const GameID& gameID) override;
  void ReconnectTo(const saves::SaveMetaData& game, const std::string& clientCode) override;
  virtual void CloseContinueGameSubmenu();

  /// Also has the games to continue fetched again once the lobby shows.
  Failable JoinOnlineMatch(const HFIGameSession& session, const std::string& scenario) override;

  Ref<runtime::Dropdown> filterDropdown;
  /// The same object as `gameEntryList`.
  Ref<SceneObject> openGamesContainer;
  /// The two lines of `noAvailableGames`: one for a list without matches, and one for matches that the
  /// filters hide. Either may be missing.
  Ref<SceneObject> noMatchesText;
  Ref<SceneObject> noMatchesForFiltersText;
  /// Titles whose games get no row.
  std::vector<std::string> ignoreLobbyGames;
  /// Lists that are older are fetched again when the lobby is shown.
  float refreshIntervalSeconds = 0;

  Ref<SceneObject> overviewItemsContainer;
  Ref<LodgeLobbyGameOverviewItem> overviewItemTemplate;
  bool refreshOnFocus = true;

  /// Shown while it has rows, or while it tells that they could not be fetched.
  Ref<SceneObject> activeGamesGroup;
  Ref<SceneObject> activeGamesContainer;
  /// The list around `activeGamesContainer`, which says so when the player's games could not be fetched. May
  /// be missing.
  Ref<theme::ListView> activeGamesList;
  Ref<Row> continueGameEntryTemplate;
  Ref<qiv::src::menus::ContinueGameMenuItem> continueGameSubMenu;
  /// May be missing.
  Ref<boardgames::ContinueGamesBadge> gamesBadge;
  /// Raised when the lobby has lost its connection, told the player, and gone back.
  Event<> OnConnectionLost;

 protected:
  void HandleLobbyGameList(const Games& games) override;
  void HandleLobbyGameAdded(const LobbyGameAdded& message) override;
  void HandleLobbyGameRemoved(const LobbyGameRemoved& message) override;
  bool isGameValidForLobby(const HFIPendingGameMetadata& game) const override;
  void updateListDisplay() override;
  void showConnectionError() override;

  virtual Row& configureContinueGameItem(const saves::SaveMetaData& game);
  virtual void OnDismissItem(Row& row);

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void forgetPlayer();
  /// Also drops the player's own games, and leaves the lobby.
  void signedOut();
  void reopenAfterLogin();

  void setDropdownOptions();
  /// Whether any row is shown afterwards; none when the container has no rows. With `clientOnly` the title
  /// filter alone takes part, as the other two read what only rows of open matches have.
  std::optional<bool> applyAllActiveFilters(const SceneObject& container, bool clientOnly) const;
  void filterOpenGames();
  void filterActiveGames();

  Routine spawnFirstOverviewItems();
  void spawnOverviewItems();
  /// Makes the tiles anew, each with the count of the tile that it replaces.
  Routine refresh();
  void countOnTile(const std::string& clientCode, int delta);

  bool isRefreshDue() const;
  Routine fetchActiveGames();
  /// Tells, or stops telling, that the player's games could not be fetched.
  void showFetchFailed(bool failed);
  Routine getLatestActiveGames();
  void handleReconnectableGames();
  void playTurnOrShowError(const std::optional<GameID>& gameID, const std::string& clientCode);

  using FilterPtr = std::shared_ptr<const match::ILobbyGameFilter>;

  /// The client code of each option of the dropdown, by its index.
  std::map<int, std::string> dropdownClientMap;
  /// The first option, which stands for all titles.
  std::string allOption;
  std::pair<int, std::string> ldgEntry;
  /// The title that was last chosen, which is in force unless the choice has gone back to all titles.
  std::shared_ptr<match::ClientFilter> activeClientFilter;
  const FilterPtr friendsOnlyFilter = std::make_shared<match::FriendsOnlyFilter>();
  const FilterPtr publicGamesFilter = std::make_shared<match::PublicGamesFilter>();
  /// A row is shown when each of these passes it.
  std::unordered_set<FilterPtr> activeFilters;

  /// Found once the catalog has its titles.
  Ref<catalog::CatalogProvider> catalogProvider;
  Ref<catalog::GameboxAssetsProvider> assetsProvider;
  std::vector<Ref<LodgeLobbyGameOverviewItem>> overviewItems;
  /// The open games that the tiles count, with their client codes: each once, also one that gets no row.
  std::unordered_map<GameID, std::string> countedGames;
  bool started = false;

  match::LobbyRows continueGameMenuItems;
  std::vector<saves::SaveMetaData> cachedReconnectableGames;
  std::optional<runtime::DateTime> lastGamesRefresh;
  /// The last fetch of the player's games failed.
  bool activeGamesFailed = false;
  Failable playCommand;

  Ref<hfi::core::notifications::Notifications> notifications;
  std::uint64_t seenNotifications = 0;
  /// A notice about one of the player's games came, or one of their matches started, since their list was
  /// last fetched.
  bool gamesChanged = false;
};

}  // namespace ldg::ui::menus
