/*
 * Fills a row with boxes once the catalog is ready, and rebuilds it whole when the app regains
 * focus. Each box also joins the target group, which the shelf's camera frames. Both paths end in
 * spawnBoxes, which expects the providers to be set and the old row to be gone.
 */
#include "hub/shelf/gamebox_shelf.h"

#include "data/subscriptions/subscription_provider.h"
#include "runtime/assets/resources.h"
#include "runtime/physics/collider.h"

namespace ldg::ui::shelf {

using namespace catalog;

Routine GameboxShelf::startUp() {
  co_yield StepThrough(WaitForCatalog());
  catalogProvider = Finder::FindOrThrow<CatalogProvider>();
  assetsProvider = Finder::FindOrThrow<GameboxAssetsProvider>();
  spawnBoxes();
}

void GameboxShelf::OnApplicationFocus(bool focused) {
  if (focused && refreshOnFocus && assetsProvider) {
    StartRoutine(refresh());
  }
}

Routine GameboxShelf::refresh() {
  co_yield RefreshOrWait(catalogProvider);
  if (!spawnedBoxes.empty()) {
    targetGroup->members.clear();
  }
  // The old row stays up during the wait above. Taking the whole list here leaves it empty for
  // spawnBoxes to fill.
  for (const Ref<SceneObject>& box : std::exchange(spawnedBoxes, {})) {
    Destroy(box);
  }
  spawnBoxes();
}

void GameboxShelf::spawnBoxes() {
  float offset = 0;
  for (const CatalogGameboxData& title : SortedByName(getShelfGames())) {
    const auto [icon, templatePath] = assetsProvider->GetGameboxAssets(title.Alias);
    const Ref<SceneObject> boxTemplate = runtime::Resources::LoadTemplate(templatePath);
    if (!boxTemplate) continue;

    SceneObject& box = Instantiate(*boxTemplate, sceneObject());
    // Boxes are placed by their centres, so half a width is added before and after each. With
    // widths of 1 and a padding of 0.13, the centres lie 0.5 and 1.63 from the first slot.
    const float halfWidth = box.GetComponentInChildren<runtime::BoxCollider>()->size.x / 2;
    offset += halfWidth;
    box.transform().SetPosition(firstSlot->Position() - offset * runtime::kRight);
    spawnedBoxes.emplace_back(box);
    targetGroup->AddMember(box.transform(), 1, halfWidth);
    box.GetComponent<SubscriptionProvider>()->SetData(
        DataComposition::Create(std::make_shared<CatalogGameboxDataComponent>(title, icon, shelf)));
    offset += halfWidth + padding;
  }
  if (emptyNotice) {
    emptyNotice->SetActive(spawnedBoxes.empty());
  }
}

}  // namespace ldg::ui::shelf
