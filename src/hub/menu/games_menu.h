#pragma once

#include "data/subscriptions/subscriber.h"
#include "online/catalog/catalog.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/toggle.h"
#include "shell/vocabulary.h"
#include "theme/parts/scroll_area.h"

namespace ldg::menus {

/// The catalog as a list: a row for each game and each app, and a panel that describes the chosen one.
class LodgeGamesMenu : public DialogRenderer {
 public:
  /// Does nothing for null. Left from the panel's button then comes back to `row`, when one is given.
  void ShowGame(const std::shared_ptr<catalog::CatalogGameboxDataComponent>& component,
                const Ref<runtime::Selectable>& row = nullptr);

  /// Is written into every row's data.
  ui::shelf::Shelf shelf = ui::shelf::Shelf::MyGames;
  Ref<Transform> gameContainer;
  Ref<Transform> appContainer;
  Ref<runtime::ToggleGroup> toggleGroup;
  bool refreshOnFocus = true;
  Ref<SceneObject> menuItemTemplate;
  Ref<SubscriptionProvider> descriptionProvider;
  /// The panel's button, which Right reaches from any row, however far down the list it is.
  Ref<runtime::Button> descriptionAction;

 private:
  void Start() override { StartRoutine(create()); }
  void OnApplicationFocus(bool focused) override;
  Routine show() override;
  Routine create();
  Routine refresh();
  void spawnAll();
  void spawnMenuItems(catalog::Titles titles, Transform& container);
  catalog::Titles getShelfGames() const;
  catalog::Titles getShelfApps() const;

  /// Both are set once the first rows are about to stand.
  Ref<catalog::CatalogProvider> catalogProvider;
  Ref<catalog::GameboxAssetsProvider> assetsProvider;
  std::vector<Ref<SubscriptionProvider>> gameProviders;
};

/// A row of the games menu.
class LodgeGamesMenuItem : public Subscriber<catalog::CatalogGameboxDataComponent> {
 public:
  void Event_ShowGameDescription();
  void Refresh();

  Ref<SceneObject> ownedMarker;
  /// For a title that the hub runs itself.
  Ref<SceneObject> freeMarker;

 private:
  void modelChanged() override { Refresh(); }
};

/// A dialog of the landing menu that asks the catalog service anew each time it is shown. It lists nothing,
/// but says when the service failed, and asks it again on the list's retry.
class LodgeExploreGamesMenu : public DialogRenderer {
 public:
  Routine Show() override;
  void Event_Retry() { StartRoutine(fetch()); }

  Ref<SubscriptionProvider> catalogGameProvider;
  Ref<theme::ListView> list;
  Ref<Transform> gameContainer;

 private:
  Routine fetch();
};

}  // namespace ldg::menus
