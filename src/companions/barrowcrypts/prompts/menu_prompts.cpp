/*
 * Fits screens to the campaign's current chapter and to the colours of the player and the rival.
 * Chapter-dependent parts ask either the campaign data or the prompt for the chapter, while the
 * colour parts look up an index and show or tint pieces by it. Missing data ends in a neutral
 * result, such as nothing shown or a clear colour.
 */
#include "companions/barrowcrypts/prompts/menu_prompts.h"

#include "companions/barrowcrypts/campaign/campaign_data_controller.h"
#include "companions/barrowcrypts/crypts_data_controller.h"
#include "companions/barrowcrypts/prompts/event_prompts.h"
#include "companions/framework/prompts/companion_behaviours.h"
#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/label.h"
#include "theme/parts/toned.h"

namespace crypts {

using companions::ShowKey;

void CryptsProloguePromptBehaviour::initialize() {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  const CryptsCampaignChapterDefinition* chapter = data ? data->GetCurrentChapterData() : nullptr;
  // Without campaign data or a chapter the screen keeps the texts and picture it was built with.
  if (!chapter) return;
  ShowKey(titleText, chapter->ChapterNameKey());
  ShowKey(bodyText, chapter->ChapterDescriptionKey());
  ShowIllustration(illustration, chapter->ChapterImageName(), false);
}

void CryptsChapterObjectEnabler::Start() {
  // Hidden first, so a number out of range, or 0 for a missing prompt, shows nothing; 2 shows
  // objects[1].
  SceneObjectUtil::SetAllActive(objects, false);
  const int n = prompt ? prompt->GetChapter() : 0;
  if (n >= 1 && n <= std::ssize(objects)) {
    if (const Ref<SceneObject>& shown = objects[static_cast<std::size_t>(n - 1)]) shown->SetActive(true);
  }
}

void CryptsRageTrackAnimatorSetter::Start() {
  if (animator) animator->SetBool(kChapter6, prompt && prompt->GetChapter() == 6);
}

void CryptsPlayerMaterialRenderer::Awake() {
  if (!cachedRenderer) cachedRenderer = GetComponent<runtime::Graphic>();
}

int CryptsPlayerMaterialRenderer::colorIndex() const {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  return data ? data->playerColor : -1;
}

int CryptsRivalMaterialRenderer::colorIndex() const {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  return data ? data->rivalColor : -1;
}

// colorIndex is virtual, so this one method serves the player's and the rival's pieces.
void CryptsPlayerMaterialRenderer::Start() {
  if (!cachedRenderer) return;
  const int index = colorIndex();
  const auto pair = std::ranges::find(colorMaterialPairs, index, &ColorMaterialPair::color);
  // With no pair the piece is left blank.
  const runtime::Color color = pair == colorMaterialPairs.end() ? runtime::Color::Clear() : pair->material;
  // A Toned component takes the colour in place of the graphic, yet the graphic must exist, or the
  // method has already returned.
  if (const Ref<theme::Toned> toned = GetComponent<theme::Toned>()) {
    toned->SetFill(color);
  } else {
    cachedRenderer->SetColor(color);
  }
}

void CryptsRivalRenderer::Start() {
  const Ref<CryptsCampaignDataController> data = TryCampaignData();
  const int rival = data ? data->rivalColor : -1;
  for (std::size_t i = 0; i < meeples.size(); ++i) {
    // -1 equals no position, so without campaign data each meeple is hidden.
    const bool shown = static_cast<int>(i) == rival;
    if (meeples[i]) meeples[i]->SetActive(shown);
    if (i < cubes.size() && cubes[i]) cubes[i]->SetActive(shown);
  }
}

}  // namespace crypts
