/*
 * Builds the lobby that spans several titles: a row of title tiles on top, the filtered open
 * matches beneath, the player's own games beside them, and a popup with the details of one such
 * game. The builders store their widgets in the one menu, which receives the events. Rows and
 * tiles are made from templates, so the controls that exist change while the lobby is open; a
 * component therefore compares the current layout with the last one in each late update and renews
 * the links for keys and pad when they differ.
 */
#include "lobby/screens/hub_lobby.h"

#include <algorithm>
#include <limits>

#include "input/navigation/advanced_selectable_navigation.h"
#include "lobby/badges/continue_games_badge.h"
#include "lobby/menu/overview_item.h"
#include "lobby/rows/online_game_menu_item.h"
#include "lobby/screens/match_rows.h"
#include "online/catalog/gamebox_renderers.h"
#include "online/screens/games.h"
#include "runtime/scene/templates.h"
#include "runtime/ui/layout/layout_element.h"
#include "runtime/ui/rect_transform.h"
#include "shell/screens/kit.h"

namespace lobby {
namespace {

using Lobby = ldg::ui::menus::LodgeLobbySelectMenu;
using hfi::core::input::AdvancedSelectableNavigation;
using hfi::core::input::Selectables;
using ldg::ui::menus::LodgeLobbyGameOverviewItem;
using qiv::src::menus::ContinueGameMenuItem;
using runtime::Selectable;
using runtime::TemplateOf;
using namespace theme;

constexpr float kRefreshIntervalSeconds = 5;
constexpr float kLeastTileWidth = 108;
constexpr float kContinueWidth = 340;

SceneObject& BuildTile(SceneObject& parent) {
  using namespace ldg::ui::gamebox;
  const ButtonWidget tile = Box(parent).CardButton().Named("Tile").Pad(6).Gap(6);
  tile.Object().GetOrAddComponent<runtime::LayoutElement>().SetWidth({kLeastTileWidth, kLeastTileWidth, 1});
  tile.Add<SubscriptionProvider>();
  auto& item = tile.Add<LodgeLobbyGameOverviewItem>();
  // The whole tile is the button; the plus sign at its foot is only a picture and has no handler.
  tile.OnClick(item, &LodgeLobbyGameOverviewItem::Event_CreateGame);

  const auto art = tile.Picture().Height(52).Rounded(kControlRadius);
  art.Add<CatalogGameboxLobbyArtRenderer>().icon = art;
  const Box texts = tile.Column(0).Pad(4, 0);
  const TextWidget name = texts.Heading().FontSize(16).OneLine().ShrinksTo(13);
  name.Add<CatalogGameboxNameRenderer>().nameText = name;
  const Box foot = texts.Row(0);
  item.gamesCountText = foot.Caption().OneLine().Grow();
  foot.Icon("add", 16).Tinted(Tone::Accent);
  return tile;
}

/// Leads the keys and the pad down the lobby as it reads: from a tile above the open matches to the filter
/// beneath it, or else the nearest one, and from the filters to the first match. The filters lie to the
/// right of most tiles, and a match has its only control at its right end, so that a search straight down
/// would pass them by for the navigation bar. Tiles above the player's own games keep the search.
class DownThroughTheLobby : public Component {
 public:
  // Both fields are set right after the component is added, and have to be before its first
  // update, which reads `menu`.
  Ref<Lobby> menu;
  Selectables filters;

 private:
  // Replaces all earlier targets. An empty list leaves the control to the ordinary search.
  static void leadDown(const Selectable& from, Selectables to) {
    from.sceneObject().GetOrAddComponent<AdvancedSelectableNavigation>().NavigateDown.TargetSelectables =
        std::move(to);
  }

  // Screen coordinates, because tiles, filters and the list have different parents and are
  // compared with each other.
  static Rect screenBox(const Component& control) {
    return runtime::RectTransform::Of(control.sceneObject())->ScreenRect();
  }

  // The distance is 0 when x lies within the filter's box, and otherwise the gap to its nearer
  // edge. For a box from 400 to 590, x = 350 gives max(50, -240, 0) = 50, and x = 450 gives
  // max(-50, -140, 0) = 0. On a tie the earlier filter wins. The result is null only if there are
  // no filters.
  Ref<Selectable> filterBeneath(float x) const {
    Ref<Selectable> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<Selectable>& filter : filters) {
      const Rect box = screenBox(*filter);
      const float distance = std::max({box.Min().x - x, x - box.Max().x, 0.0F});
      if (distance < nearestDistance) {
        nearest = filter;
        nearestDistance = distance;
      }
    }
    return nearest;
  }

  /// Whether the rows or the tiles' places differ from those last led; it allocates nothing, since it runs
  /// every frame that the lobby shows.
  bool changed() const {
    const SceneObject& rows = *menu->gameEntryList;
    std::size_t match = 0;
    for (int index = 0; index < rows.ChildCount(); ++index) {
      if (const auto row = rows.Child(index).GetComponent<Lobby::Row>()) {
        // Compares place by place, so rows that have merely swapped count as a change too.
        if (match >= matches.size() || matches[match] != row->joinButton) return true;
        ++match;
      }
    }
    // Catches rows that went from the end: with three led before and two left, the loop finds no
    // difference, but 2 is not 3.
    if (match != matches.size()) return true;

    const SceneObject& tiles = *menu->overviewItemsContainer;
    if (std::size_t(tiles.ChildCount()) != tileCentres.size()) return true;
    for (int index = 0; index < tiles.ChildCount(); ++index) {
      const Ref<Selectable> tile = tiles.Child(index).GetComponent<Selectable>();
      // Exact comparison is meant: the stored centre came from the same calculation, so it differs
      // only if the tile has moved, for instance because the row was scrolled.
      if ((tile ? screenBox(*tile).Center().x : kNoTile) != tileCentres[std::size_t(index)]) return true;
    }
    // The list's box decides which tiles lie above it, so a new size or place calls for new links.
    return screenBox(*menu->scrollRect) != list;
  }

  // Walks the rows and tiles just as `changed` does and stores what that compares. The two must
  // stay in step, or `changed` would report a difference in every frame.
  void lead() {
    matches.clear();
    const SceneObject& rows = *menu->gameEntryList;
    for (int index = 0; index < rows.ChildCount(); ++index) {
      if (const auto row = rows.Child(index).GetComponent<Lobby::Row>()) {
        matches.push_back(row->joinButton);
      }
    }
    for (const Ref<Selectable>& filter : filters) {
      // Each filter gets a copy of the buttons in row order, the first match at the front. With no
      // matches the list is empty and the filters fall back to the search.
      leadDown(*filter, matches);
    }

    // Read before the tiles, which are measured against it.
    list = screenBox(*menu->scrollRect);
    tileCentres.clear();
    const SceneObject& tiles = *menu->overviewItemsContainer;
    for (int index = 0; index < tiles.ChildCount(); ++index) {
      const Ref<Selectable> tile = tiles.Child(index).GetComponent<Selectable>();
      // A child without a control still gets an entry, so that the entries keep matching the
      // children by index.
      tileCentres.push_back(tile ? screenBox(*tile).Center().x : kNoTile);
      if (!tile) continue;
      const float x = tileCentres.back();
      // Only the tile's centre counts, edges included. With a list from 40 to 900, a tile centred
      // at 880 leads to a filter, and one centred at 960 gets an empty list.
      const bool isAboveTheList = x >= list.Min().x && x <= list.Max().x;
      leadDown(*tile, isAboveTheList ? Selectables{filterBeneath(x)} : Selectables{});
    }
  }

  void LateUpdate() override {
    if (menu->Visible() && changed()) lead();
  }

  // Stands for a child without a control. No real centre equals it, yet it equals itself, so such
  // a child does not look changed in every frame.
  static constexpr float kNoTile = -std::numeric_limits<float>::infinity();
  /// What was led last: the matches' Join buttons, the tiles' centres across, and the list's box.
  Selectables matches;
  std::vector<float> tileCentres;
  Rect list;
};

void AddHeaderButton(Box header, const char* icon, const char* key, Lobby& menu, void (Lobby::*action)()) {
  header.Quiet(key).WithIcon(icon).OnClick(menu, action);
}

void AddHeader(Lobby& menu, Box header) {
  AddHeaderButton(header, "home", "lobby.home", menu, &Lobby::Event_ReturnToLanding);
  AddHeaderButton(header, "forum", "lobby.chat", menu, &Lobby::Event_GoToChat);
  AddHeaderButton(header, "refresh", "lobby.refresh", menu, &Lobby::Event_Refresh);
  header.Primary("lobby.create").OnClick(menu, [](Lobby& self) { self.CreateGame(); });
}

void AddOpenGames(Lobby& menu, Box pane) {
  const Box filters = pane.Row();
  filters.Heading("lobby.openmatches").OneLine().Grow();
  menu.filterDropdown =
      filters.Dropdown().Named("TitleFilter").Width(190).OnChange(menu, &Lobby::Event_GameFilterChanged);
  // The two toggles get no field in the menu; they are kept here for the navigation below.
  const Ref<runtime::Toggle> friendsOnly =
      filters.Pill("lobby.friendsonly").OnChange(menu, &Lobby::Event_ToggleFriendsOnlyFilter);
  const Ref<runtime::Toggle> publicOnly =
      filters.Pill("lobby.publiconly").OnChange(menu, &Lobby::Event_TogglePublicGamesFilter);
  const NoMatchesNotice none = AddOpenMatches(menu, pane, TemplateOf(BuildHubMatchRow));
  menu.noMatchesText = none.text;
  // Shares the marker with the plain notice, but starts hidden.
  menu.noMatchesForFiltersText = none.marker.Text("lobby.nomatches.filtered").Tinted(Tone::Muted).Hidden();
  auto& down = menu.sceneObject().AddComponent<DownThroughTheLobby>();
  down.menu = menu;
  down.filters = {menu.filterDropdown, friendsOnly, publicOnly};
  // Both names refer to the same container, so a change made through one is seen through the
  // other.
  menu.openGamesContainer = menu.gameEntryList;
}

void AddActiveGames(Lobby& menu, Box card) {
  card.Heading("lobby.continue").Pad(4, 0);
  // Hidden to begin with, so the pane takes no part in the page until it is switched on.
  menu.activeGamesGroup = card.Named("Continue").Width(kContinueWidth).Pad(12).Hidden();
  const auto games =
      card.List({.empty = "continuegames.none", .emptyIcon = "casino", .failed = "lobby.continue.failed"})
          .Grow();
  games->onRetry.Bind(menu, &Lobby::Event_Refresh);
  menu.activeGamesList = games;
  menu.activeGamesContainer = games.Content();
  menu.continueGameEntryTemplate = TemplateOf(BuildHubContinueRow).GetComponent<Lobby::Row>();
}

void AddGameDetails(Lobby& menu, Box page) {
  using Details = ContinueGameMenuItem;
  // One order above the pages, so that the popup lies over the lobby it belongs to.
  const auto body = shell::ScreenBody::Shown(page, "GameDetails", Popup(), shell::Orders::kPages + 1);
  auto& details = body.Root().Hidden().Add<Details>();
  details.title = body.TitleLabel().OneLine();
  details.animator = body.Animator();
  // A reconnect closes the popup, just as its back button does.
  details.onReconnect.Bind(menu, &Lobby::CloseContinueGameSubmenu);
  body.BackButton().OnClick(menu, &Lobby::CloseContinueGameSubmenu);

  details.playerListRenderer = online::AddPlayerList(body.Column(4));

  // Splits the popup in two states: a finished game offers only Remove, while a running one shows
  // the turn timer, Resign and Open.
  const When isOver = Equals("GameStatus", Details::Over);
  online::AddTurnTimer(body.Column(kSmallGap).HiddenWhen(isOver), details);

  const Box buttons = body.Buttons();
  // Remove and Resign call the same method; just the caption, the style and the condition differ.
  buttons.Secondary("lobby.details.remove").ShownWhen(isOver).OnClick(details, &Details::DismissGame);
  buttons.Danger("lobby.details.resign").HiddenWhen(isOver).OnClick(details, &Details::DismissGame);
  body.StartAt(
      buttons.Primary("lobby.details.open").HiddenWhen(isOver).OnClick(details, &Details::StartGame));
  menu.continueGameSubMenu = details;
}

}  // namespace

Lobby& BuildHubLobby(SceneObject& canvas) {
  auto [menu, body] = shell::Dialog<Lobby>(canvas, Page("lobby.title"));
  menu.client = Lobby::LdgClient;
  menu.resetSocketOnShow = true;
  menu.refreshIntervalSeconds = kRefreshIntervalSeconds;
  // Only the key leads to `GoBack`; the header's home button has a method of its own.
  body.OnBackKey(menu, &Lobby::GoBack);
  AddHeader(menu, body.Header());

  menu.overviewItemsContainer = body.ScrollRow(kSmallGap).Named("Titles").Height(116).Content();
  menu.overviewItemTemplate = TemplateOf(BuildTile).GetComponent<LodgeLobbyGameOverviewItem>();
  const Box panes = body.Panes();
  AddOpenGames(menu, panes.Column(12).Grow());
  AddActiveGames(menu, panes.Card());
  AddGameDetails(menu, menu.sceneObject());
  return menu;
}

// Also used for a tab of the lobby with one title. The layer stretches over the control, and the
// pill is pinned to its corner.
boardgames::ContinueGamesBadge& AddGamesBadge(Box control, std::string client) {
  const Box corner = control.Stack().Named("GamesBadge").Stretch();
  auto& badge = corner.Add<boardgames::ContinueGamesBadge>();
  badge.client = std::move(client);
  // The pill's "Visible" condition depends on this animator, which the badge holds in order to
  // show or hide the count.
  badge.ShowContinueAnimator = corner.Animated();
  const Box pill = corner.Badge().Pin(Anchor::UpperRight, {2, 0}).ShownWhen("Visible");
  badge.ContinueCountBacker = pill;
  badge.ContinueCount = pill.CaptionLabel();
  return badge;
}

}  // namespace lobby
