#pragma once

#include "online/catalog/catalog_provider.h"
#include "online/catalog/gamebox_assets.h"
#include "online/catalog/gamebox_data_component.h"

namespace ldg::catalog {

/// The titles that ship with the app, all of them owned.
Titles BuiltInTitles();
/// Where the boxes and the art of those titles are.
GameboxAssetsPtr BuiltInAssets();
/// The folder of those titles' art, each title's in a folder of its own alias: `BuiltInAssets`'s base path.
std::string BuiltInArtFolder();

/// Gives a scene its `CatalogProvider` and `GameboxAssetsProvider`.
void BuildCatalogProviders(SceneObject& scene);

/// Requests the data of both providers of the scene, and waits for it.
Routine WaitForCatalog();
/// Refreshes the statuses, or waits for the refresh that someone else has begun.
Routine RefreshOrWait(Ref<CatalogProvider> provider);

}  // namespace ldg::catalog
