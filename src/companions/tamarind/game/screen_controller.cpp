/*
 * Runs the companion's main screen: it takes down any chapter backdrop, shows the landing, and
 * starts the flow that the player's answer picks. The flag landingInProgress spans that whole
 * sequence, so a landing requested meanwhile waits its turn. Backdrops come and go through one
 * instantiator, which holds at most one instance and lets its opening or closing animation run
 * before going on.
 */
#include "companions/tamarind/game/screen_controller.h"

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/flows/flows.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "companions/tamarind/prompts/prompts.h"
#include "runtime/animation/animator.h"

namespace tamarind {

using hfi::core::ui::prompt::behaviours::PromptAnims;

TMDCampaignDataController& Campaign() {
  return *Finder::FindOrThrow<TMDDataController>().CampaignDataController();
}

TMDScoreDataController& Scores() { return *Finder::FindOrThrow<TMDDataController>().ScoreDataController(); }

Routine TMDBackgroundAnims::AnimateOpen() {
  if (animator) animator->SetBool("Open", true);
  // The wait is kSeconds, 0.4, with or without an animator. Despawn steps through the closing
  // routine, so this wait is what keeps the backdrop alive until its animation has had its time.
  co_yield WaitForSeconds(kSeconds);
}

Routine TMDBackgroundAnims::AnimateClose() {
  if (animator) animator->SetBool("Open", false);
  co_yield WaitForSeconds(kSeconds);
}

Routine TMDBackgroundInstantiator::Spawn() {
  // A backdrop already on show stays, even when the chapter has changed since: Despawn has to
  // finish before another can appear.
  if (spawnedBackground) co_return;
  const int chapter = Campaign().chapterNumber;
  if (chapter < 1) co_return;
  // Matches the chapter field, not the position: chapter 3 finds the first entry marked 3 wherever
  // it stands in the list.
  const auto entry = std::ranges::find(chapterBackgrounds, chapter, &ChapterBackground::chapter);
  if (entry == chapterBackgrounds.end() || !entry->background) co_return;
  spawnedBackground = runtime::Instantiate(*entry->background, sceneObject());
  if (const Ref<PromptAnims> anims = spawnedBackground->GetComponent<PromptAnims>()) {
    co_yield StepThrough(anims->AnimateOpen());
  }
}

Routine TMDBackgroundInstantiator::Despawn() {
  if (!spawnedBackground) co_return;
  // The local reference keeps hold of this backdrop across the animation, while the member stays
  // open to change. The comparison at the end then clears the member only if it still names the
  // one destroyed.
  const Ref<SceneObject> shown = spawnedBackground;
  if (const Ref<PromptAnims> anims = shown->GetComponent<PromptAnims>()) {
    co_yield StepThrough(anims->AnimateClose());
  }
  Destroy(shown);
  if (spawnedBackground == shown) spawnedBackground = nullptr;
}

Routine TMDScreenController::startUp() {
  co_yield ScreenController::startUp();
  GotoGameLanding();
  co_yield NextFrame();
  StartRoutine(Section()->Init());
}

void TMDScreenController::GotoGameLanding() {
  CommandUtil::Execute(landingInProgress ? delayLanding() : gotoGameLanding());
}

Routine TMDScreenController::delayLanding() {
  while (landingInProgress)
    co_yield NextFrame();
  CommandUtil::Execute(gotoGameLanding());
}

Routine TMDScreenController::gotoGameLanding() {
  // Set before the first yield, so that a request arriving during the fade or the prompt takes the
  // delayed path.
  landingInProgress = true;
  co_yield StepThrough(backgroundInstantiator->Despawn());
  const auto landing = std::make_shared<TMDLandingPrompt>();
  co_yield Display(MenusScope(), landing);
  if (landing->Resolved()) {
    switch (landing->Result()) {
      case LandingResult::Play:
        StartFlow<TMDSaveSelectFlow>();
        break;
      case LandingResult::Score:
        StartFlow<TMDStandaloneScoreEntryFlow>();
        break;
      case LandingResult::Aces:
        StartFlow<TMDAcesCalculatorFlow>();
        break;
      case LandingResult::Roster:
        StartFlow<TMDPlayerLogsFlow>();
        break;
      case LandingResult::Back:
        GotoToLodgeApp();
        break;
      default:
        break;
    }
  }
  // Reached without an answer too; otherwise a landing waiting in delayLanding would poll forever.
  landingInProgress = false;
}

Routine TMDScreenController::SpawnChapterBackground() { return backgroundInstantiator->Spawn(); }

Routine TMDScreenController::DespawnChapterBackground() { return backgroundInstantiator->Despawn(); }

}  // namespace tamarind
