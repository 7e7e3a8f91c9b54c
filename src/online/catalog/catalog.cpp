#include "online/catalog/catalog.h"

#include "runtime/assets/resources.h"
#include "runtime/json/json.h"

namespace ldg::catalog {

namespace {

constexpr std::string_view kBuiltInList = "catalog/built_in.json";
constexpr std::string_view kBuiltInArtFolder = "art/titles";

template <class Provider>
Routine WaitForData() {
  const Ref<Provider> provider = Finder::FindOrThrow<Provider>();
  if (!provider->Initialized()) {
    provider->Request();
  }
  while (!provider->Initialized()) {
    co_yield NextFrame();
  }
}

}  // namespace

Titles BuiltInTitles() {
  auto titles =
      runtime::ReadContent<Titles>(kBuiltInList, runtime::Resources::LoadText(kBuiltInList).value_or(""));
  for (CatalogGameboxData& title : titles) {
    title.Status = GameStatus::OwnedAndInstalled;
    title.StatusForced = true;
  }
  return titles;
}

GameboxAssetsPtr BuiltInAssets() {
  const auto assets = std::make_shared<CatalogGameboxAssets>();
  assets->baseAssetPath = BuiltInArtFolder();
  for (const CatalogGameboxData& title : BuiltInTitles()) {
    const std::string& alias = title.Alias;
    // Every wide picture is cut from the key art.
    const std::string keyArt = alias + "/key";
    assets->assetCollections.push_back({.Alias = alias,
                                        .TemplatePath = alias + "/box",
                                        .IconPath = alias + "/icon",
                                        .keyArtPath = keyArt,
                                        .backgroundArtPath = keyArt,
                                        .HeaderArtPath = keyArt,
                                        .LogoArtPath = alias + "/logo",
                                        .LobbyArtPath = keyArt});
  }
  return assets;
}

std::string BuiltInArtFolder() { return std::string(kBuiltInArtFolder); }

void BuildCatalogProviders(SceneObject& scene) {
  SceneObject& providers = scene.CreateChild("Catalog");
  providers.SetTag(Finder::TAG);
  providers.AddComponent<CatalogProvider>().cachedProducts = BuiltInTitles();
  providers.AddComponent<GameboxAssetsProvider>().assets = BuiltInAssets();
}

Routine RefreshOrWait(Ref<CatalogProvider> provider) {
  if (!provider->IsRefreshing()) {
    co_yield provider->Refresh();
  }
  while (provider->IsRefreshing()) {
    co_yield NextFrame();
  }
}

Routine WaitForCatalog() {
  co_yield StepThrough(WaitForData<CatalogProvider>());
  co_yield StepThrough(WaitForData<GameboxAssetsProvider>());
}

}  // namespace ldg::catalog
