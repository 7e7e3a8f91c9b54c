#pragma once

#include "online/catalog/catalog.h"
#include "runtime/render/virtual_camera.h"

namespace ldg::ui::shelf {

/// A row of game boxes, sorted by title, that grows from its first slot towards the world's negative X.
class GameboxShelf : public Component {
 public:
  Shelf shelf = Shelf::MyGames;
  Ref<Transform> firstSlot;
  /// Between two boxes, in world units.
  float padding = 0.01F;
  Ref<runtime::TargetGroup> targetGroup;
  bool refreshOnFocus = true;
  /// Optional. Shown when the row has turned out empty.
  Ref<SceneObject> emptyNotice;

 protected:
  virtual catalog::Titles getShelfGames() const = 0;

  Ref<catalog::CatalogProvider> catalogProvider;

 private:
  void Start() override { StartRoutine(startUp()); }
  void OnApplicationFocus(bool focused) override;
  Routine startUp();
  Routine refresh();
  void spawnBoxes();

  /// Set once the first row is about to stand.
  Ref<catalog::GameboxAssetsProvider> assetsProvider;
  std::vector<Ref<SceneObject>> spawnedBoxes;
};

class MyGamesShelf : public GameboxShelf {
  catalog::Titles getShelfGames() const override { return catalogProvider->OwnedGames(); }
};

class MyAppsShelf : public GameboxShelf {
  catalog::Titles getShelfGames() const override { return catalogProvider->Apps(); }
};

class ShopShelf : public GameboxShelf {
  catalog::Titles getShelfGames() const override { return catalogProvider->UnownedGames(); }
};

}  // namespace ldg::ui::shelf
