/*
 * Fills dialogs with content from the tile provider: copies of a template for tiles, or the
 * template itself for an alert. The base class runs the cycle: the first show calls the virtual
 * buildTiles, hiding keeps the result, and GoBack calls clearTiles so that the next show builds
 * afresh. Subclasses change what is built by overriding buildTiles, clearTiles and
 * getTileTemplate. The featured story has to be chosen before the tiles are built, because the
 * template of each tile depends on it.
 */
#include "hub/news/dialogs.h"

#include <algorithm>

#include "hub/news/tile_analytics.h"
#include "runtime/animation/animator.h"

namespace hfi::core::quillBytes {

void QuillBytesTilesDialogRenderer::Start() {
  quillBytesProvider = Finder::FindOrThrow<QuillBytesProvider>();
  if (dialogToggle) {
    StartRoutine(refreshToggle());
  }
}

Routine QuillBytesTilesDialogRenderer::refreshToggle() {
  while (Enabled()) {
    dialogToggle->SetInteractable(std::ranges::any_of(
        quillBytesProvider->QuillBytesData(), [this](const TilePtr& tile) { return isListed(tile); }));
    co_yield WaitForSeconds(QuillBytesProvider::QuillBytesDialogUpdateTime);
  }
}

bool QuillBytesTilesDialogRenderer::isListed(const TilePtr& tile) const {
  return std::ranges::count(tileTypes, TypeOfTile(*tile)) > 0;
}

Routine QuillBytesTilesDialogRenderer::show() {
  // The flag is set in the same step that tests it, so showing the dialog again after Hide adds no
  // second set of copies.
  if (!std::exchange(isBuilt, true)) {
    buildTiles();
  }
  co_return;
}

void QuillBytesTilesDialogRenderer::Hide() {
  if (dialogToggle) {
    dialogToggle->SetIsOn(false);
  }
  DialogRenderer::Hide();
}

void QuillBytesTilesDialogRenderer::GoBack() {
  clearTiles();
  // Has to go with the clearing: if it stayed true, the next show would skip the build and come up
  // empty.
  isBuilt = false;
  DialogRenderer::GoBack();
}

Ref<SubscriptionProvider> QuillBytesTilesDialogRenderer::getTileTemplate(const TilePtr& /*tileData*/) const {
  return tileTemplate;
}

void QuillBytesTilesDialogRenderer::buildTiles() {
  for (const TilePtr& tileData : quillBytesProvider->QuillBytesData()) {
    if (!tileTypes.empty() && !isListed(tileData)) continue;
    const SubscriptionProvider& original = *getTileTemplate(tileData);
    SubscriptionProvider& tile = Instantiate(original, original.sceneObject().Parent());
    // The copy takes the template's place and pushes the template one further, so tiles keep the
    // provider's order. With the template at 2, the first copy lands at 2, the template moves to
    // 3, and the second copy lands at 3.
    tile.sceneObject().SetSiblingIndex(original.sceneObject().SiblingIndex());
    tile.SetData(tileData);
    tile.sceneObject().SetActive(true);
    tiles.emplace_back(tile);
  }
}

void QuillBytesTilesDialogRenderer::clearTiles() {
  for (const Ref<SubscriptionProvider>& tile : std::exchange(tiles, {})) {
    Destroy(tile->sceneObject());
  }
}

}  // namespace hfi::core::quillBytes

using namespace hfi::core::quillBytes;

namespace lib::quillbytes {

void QuillBytesNewsTilesDialogRenderer::buildTiles() {
  QuillBytesTilesDialogRenderer::buildTiles();
  for (const TilePtr& tile : quillBytesProvider->QuillBytesData()) {
    if (TypeOfTile(*tile) == kNewsTile) {
      ReportNewsTile("MOTDTileShown", *tile, tile->GetOne<QuillByteTileNewsSubpageData>()->urlLink);
    }
  }
}

void QuillBytesAlertDialogRenderer::buildTiles() {
  animator->SetBool("SubmenuVisible", true);
  const Ref<SubscriptionProvider> view = getTileTemplate(nullptr);
  if (!view) return;

  // The service may send any priority, the largest one included, and such an alert must not leave the dialog
  // open on nothing.
  TilePtr alert;
  const auto priorityOf = [](const TilePtr& tile) { return tile->GetOne<QuillByteTileBaseData>()->Priority; };
  for (const TilePtr& tile : Finder::FindOrThrow<QuillBytesProvider>().QuillBytesData()) {
    // A lower number wins, and the strict comparison keeps the earlier of two equals: of
    // priorities 5, 2 and 2, the first 2 is shown.
    if (TypeOfTile(*tile) == kAlertTile && (!alert || priorityOf(tile) < priorityOf(alert))) {
      alert = tile;
    }
  }
  if (alert) {
    view->SetData(alert);
  }
  view->sceneObject().SetActive(true);
}

void QuillBytesAlertDialogRenderer::clearTiles() {
  if (tileTemplate) {
    // The view is the template itself and not a copy, so it is switched off and can be used again,
    // where the base class destroys its tiles.
    tileTemplate->sceneObject().SetActive(false);
  }
}

}  // namespace lib::quillbytes

namespace ldg::ui::menus {

namespace {

bool Outranks(const QuillByteTileNewsSubpageData& story, const QuillByteTileNewsSubpageData& other) {
  // Being featured outweighs any priority: a featured story with 9 beats a plain one with 1.
  if (story.featured != other.featured) return story.featured;
  return story.baseData->Priority < other.baseData->Priority;
}

TilePtr ChooseFeatured(const std::vector<TilePtr>& tiles) {
  std::shared_ptr<QuillByteTileNewsSubpageData> choice;
  for (const TilePtr& tile : tiles) {
    const auto story = tile->TryGetOne<QuillByteTileNewsSubpageData>();
    if (story && (!choice || Outranks(*story, *choice))) {
      choice = story;
    }
  }
  // Gives the whole tile and not just its story part, since getTileTemplate compares it with the
  // tiles that it is handed.
  return choice ? choice->Composition() : nullptr;
}

}  // namespace

Ref<SubscriptionProvider> LodgeQuillByteTilesMenu::getTileTemplate(const TilePtr& tileData) const {
  return tileData == featuredData ? featuredTemplate : tileTemplate;
}

void LodgeQuillByteTilesMenu::buildTiles() {
  // Comes before the base build, which asks getTileTemplate about each tile while it runs.
  featuredData = featuredTemplate ? ChooseFeatured(quillBytesProvider->QuillBytesData()) : nullptr;
  QuillBytesNewsTilesDialogRenderer::buildTiles();
}

}  // namespace ldg::ui::menus
