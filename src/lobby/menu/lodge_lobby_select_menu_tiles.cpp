// The hub lobby's tiles, one for each title.

#include <map>

#include "data/subscriptions/subscription_provider.h"
#include "lobby/menu/lodge_lobby_select_menu.h"
#include "lobby/menu/overview_item.h"
#include "online/catalog/catalog.h"

namespace ldg::ui::menus {

using namespace catalog;

Routine LodgeLobbySelectMenu::spawnFirstOverviewItems() {
  // The providers are looked up after the wait, and `started` is set last: until then a focus
  // change must not start `refresh`, which uses the provider and replaces the tiles.
  co_yield WaitForCatalog();
  catalogProvider = Finder::FindOrThrow<CatalogProvider>();
  assetsProvider = Finder::FindOrThrow<GameboxAssetsProvider>();
  spawnOverviewItems();
  started = true;
}

// Only appends to `overviewItems`, so a caller that respawns has to empty the list first.
void LodgeLobbySelectMenu::spawnOverviewItems() {
  for (const CatalogGameboxData& title : SortedByName(catalogProvider->OwnedGames())) {
    const auto data = std::make_shared<CatalogGameboxDataComponent>(
        title, assetsProvider->GetGameboxIcon(title.Alias), shelf::Shelf::MyGames, "", "", "",
        assetsProvider->GetLobbyArt(title.Alias));
    auto& tile = Instantiate(*overviewItemTemplate, overviewItemsContainer);
    tile.GetComponent<SubscriptionProvider>()->SetData(DataComposition::Create(data));
    // A hidden tile does not subscribe, but has to count its games.
    tile.SetModel(data);
    // Adds zero on a new tile, but this also writes the label, which would otherwise keep the
    // template's text.
    tile.ResetCount();
    overviewItems.emplace_back(tile);
  }
}

void LodgeLobbySelectMenu::OnApplicationFocus(bool focused) {
  if (focused && started && refreshOnFocus) {
    StartRoutine(refresh());
  }
}

Routine LodgeLobbySelectMenu::refresh() {
  co_yield RefreshOrWait(catalogProvider);

  std::map<std::string, int> counts;
  // The exchange empties the list at once, so that the respawn starts from nothing and no
  // destroyed tile stays in it.
  for (const auto& tile : std::exchange(overviewItems, {})) {
    if (const auto title = tile->Client()) {
      counts[*title] = tile->GamesCount();
    } else {
      Log::Warning("Got null client on item: " + tile->sceneObject().Path());
    }
    Destroy(tile->sceneObject());
  }
  spawnOverviewItems();
  for (const auto& [title, count] : counts) {
    // New tiles start at zero, so adding the old count restores it. A title that is no longer
    // owned has no tile, and its count is dropped.
    countOnTile(title, count);
  }
}

void LodgeLobbySelectMenu::countOnTile(const std::string& clientCode, int delta) {
  for (const auto& tile : overviewItems) {
    if (tile->Client() == clientCode) tile->UpdateGamesCount(delta);
  }
}

}  // namespace ldg::ui::menus
