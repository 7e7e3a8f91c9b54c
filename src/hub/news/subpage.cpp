/*
 * Takes the tile behind a press, reports the click and opens the tile's story in a shared view.
 * AttemptShowSubpage does the checks and the reporting, and leaves the display to the derived
 * class. The view gets its data before it is made visible, either by an animator or by switching
 * its object on.
 */
#include "hub/news/subpage.h"

#include "foundation/logging/debug.h"
#include "hub/news/dialogs.h"
#include "hub/news/tile_analytics.h"

namespace hfi::core::quillBytes {

using Logging::Debug::LogWarning;

void ShowQuillByteNews::AttemptShowSubpage(const Ref<SubscriptionProvider>& subpageDataOrigin) {
  if (preventShowing()) return;
  const TilePtr tile = subpageDataOrigin ? subpageDataOrigin->Data() : nullptr;
  const auto story = tile ? tile->TryGetOne<QuillByteTileNewsSubpageData>() : nullptr;
  if (!story) {
    LogWarning("No data set for subpage prompt. Not showing prompt.");
    return;
  }
  // Reported before showing, so a click counts even if no subpage is attached.
  ReportNewsTile("MOTDTileClicked", *tile, story->urlLink);
  showSubpage(story);
}

void ShowQuillBytesNewsSubpage::Start() {
  const auto dialog = GetComponent<lib::quillbytes::QuillBytesNewsTilesDialogRenderer>();
  if (showOnStart && dialog) {
    StartRoutine(dialog->Show());
  }
}

void ShowQuillBytesNewsSubpage::showSubpage(
    const std::shared_ptr<QuillByteTileNewsSubpageData>& subpageData) {
  if (!subpage) {
    LogWarning("Unable to open page because subpage is not attached.");
    return;
  }
  if (!subpageData) {
    LogWarning("Unable to open page because now data was provided.");
    return;
  }

  subpage->SetData(subpageData->GetTileSubpageData());
  if (learnMoreButton) {
    learnMoreButton->SetActive(!subpageData->urlLink.empty());
  }
  setShown(true);
}

void ShowQuillBytesNewsSubpage::setShown(bool shown) {
  // An animator takes precedence; the object's own active state is then left alone, on hiding too.
  if (subpageAnim) {
    subpageAnim->SetBool(subpageParam, shown);
  } else if (subpage) {
    subpage->sceneObject().SetActive(shown);
  }
}

}  // namespace hfi::core::quillBytes
