/*
 * Builds the list of games and apps from the catalog and fills the description panel for the
 * chosen row. create() waits for the catalog, looks up the providers and spawns the rows;
 * regaining focus refreshes the catalog and spawns them anew. Each row carries its title as
 * subscription data, which LodgeGamesMenuItem reads for its markers and passes to ShowGame(). The
 * explore dialog stands apart and only reports how its own catalog request went.
 */
#include "hub/menu/games_menu.h"

#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"

namespace ldg::menus {

using namespace catalog;

Routine LodgeGamesMenu::create() {
  co_yield StepThrough(WaitForCatalog());
  catalogProvider = Finder::FindOrThrow<CatalogProvider>();
  assetsProvider = Finder::FindOrThrow<GameboxAssetsProvider>();
  spawnAll();
}

Routine LodgeGamesMenu::show() {
  // Before the catalog has come there are no rows, and nothing is chosen.
  if (gameProviders.empty()) co_return;
  co_yield NextFrame();
  // The rows may have been rebuilt in the meantime.
  if (gameProviders.empty()) co_return;
  const SubscriptionProvider& first = *gameProviders.front();
  ShowGame(first.Data()->GetOne<CatalogGameboxDataComponent>());
  if (const auto toggle = first.GetComponent<runtime::Toggle>()) {
    toggle->SetIsOn(true);
    hfi::core::input::SelectIfAllowed(runtime::EventSystem::Current(), toggle);
  }
}

void LodgeGamesMenu::ShowGame(const std::shared_ptr<CatalogGameboxDataComponent>& component,
                              const Ref<runtime::Selectable>& row) {
  if (!component) return;
  const auto navigation =
      descriptionAction ? descriptionAction->GetComponent<hfi::core::input::AdvancedSelectableNavigation>()
                        : nullptr;
  // Called without a row, as from show(), this leaves the button's Left target as it was.
  if (navigation && row) {
    navigation->NavigateLeft.TargetSelectables = {row};
  }
  descriptionProvider->sceneObject().SetActive(true);
  descriptionProvider->SetData(component->ToComposition());
}

void LodgeGamesMenu::OnApplicationFocus(bool focused) {
  // assetsProvider is the last thing create() looks up, so once it is there catalogProvider is
  // too.
  if (focused && refreshOnFocus && assetsProvider) {
    StartRoutine(refresh());
  }
}

Routine LodgeGamesMenu::refresh() {
  co_yield RefreshOrWait(catalogProvider);
  // The old rows stand until the refresh is over. The list is emptied as they go, because
  // spawnMenuItems() appends to it.
  for (const Ref<SubscriptionProvider>& row : std::exchange(gameProviders, {})) {
    Destroy(row->sceneObject());
  }
  spawnAll();
}

void LodgeGamesMenu::spawnAll() {
  // Games go first, so the row that show() picks is a game whenever there is one.
  spawnMenuItems(getShelfGames(), *gameContainer);
  spawnMenuItems(getShelfApps(), *appContainer);
}

void LodgeGamesMenu::spawnMenuItems(Titles titles, Transform& container) {
  for (const CatalogGameboxData& title : SortedByName(std::move(titles))) {
    const auto art = assetsProvider->GetGameMenuItemAssets(title.Alias);
    const SceneObject& row = Instantiate(*menuItemTemplate, container.sceneObject());
    const Ref<SubscriptionProvider> provider = row.GetComponent<SubscriptionProvider>();
    gameProviders.push_back(provider);
    provider->SetData(DataComposition::Create(std::make_shared<CatalogGameboxDataComponent>(
        title, art.icon, shelf, art.logoArt, art.keyArt, art.backgroundArt)));
    if (const auto toggle = row.GetComponent<runtime::Toggle>()) {
      toggle->SetGroup(toggleGroup);
    }
    if (const auto navigation = row.GetComponent<hfi::core::input::AdvancedSelectableNavigation>()) {
      navigation->NavigateRight.TargetSelectables = {descriptionAction};
    }
  }
}

Titles LodgeGamesMenu::getShelfGames() const {
  Titles games = catalogProvider->OwnedGames();
  // The order of owned before unowned does not last: spawnMenuItems() sorts the joined list by
  // name.
  std::ranges::move(catalogProvider->UnownedGames(), std::back_inserter(games));
  return games;
}

Titles LodgeGamesMenu::getShelfApps() const { return catalogProvider->Apps(); }

void LodgeGamesMenuItem::Event_ShowGameDescription() {
  Finder::FindOrThrow<LodgeGamesMenu>().ShowGame(Model(), GetComponent<runtime::Toggle>());
}

void LodgeGamesMenuItem::Refresh() {
  // Without a model both markers are off; with one, Internal() alone decides which of the two is
  // on.
  freeMarker->SetActive(Model() && Model()->Internal());
  ownedMarker->SetActive(Model() && !Model()->Internal());
}

Routine LodgeExploreGamesMenu::Show() {
  for (const Ref<SceneObject>& row : gameContainer->sceneObject().Children()) {
    Destroy(row);
  }
  co_yield DialogRenderer::Show();
  co_yield fetch();
}

Routine LodgeExploreGamesMenu::fetch() {
  using State = theme::ListView::State;
  list->SetState(State::Loading);
  const auto request = Make<FetchCatalog>();
  co_yield request;
  // A request that ends without a result is shown as failed, whatever the reason.
  list->SetState(request->Result() ? State::Ready : State::Failed);
}

}  // namespace ldg::menus
