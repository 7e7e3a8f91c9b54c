/*
 * Hands control from one step of a game to the next. A container shows a step, keeps it as the
 * current one and stores the callback for its completion; the step runs that callback from
 * confirmButtonClicked. Back keys are passed to the current step. The scored container chains the
 * score sheet to the result, and the result to the landing screen.
 */
#include "companions/barrow/views/game_view.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/gameplay.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/views/managers.h"
#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"

namespace barrow {
namespace {

constexpr float kClickGuardSeconds = 0.3F;

}  // namespace

void GameView::confirmButtonClicked() {
  if (onGameViewComplete) {
    // The copy keeps the callable alive for the whole call, even if the callback replaces or
    // clears onGameViewComplete.
    const Completion complete = onGameViewComplete;
    complete(*this);
  }
}

// The first click gets false and starts the timer; a click within the next 0.3 seconds gets true
// and does not lengthen the wait.
bool GameView::runClickGuard() {
  if (clickGuard) return true;
  clickGuard = true;
  StartRoutine(clearClickGuard());
  return false;
}

// Waits up to 30 frames for the control to become usable, then up to 30 more for the selection to
// rest on a way back. It gives up when nothing selectable is selected or the selection is already
// inside this step, so a choice the player has made there stays.
Routine GameView::keysOffTheWayHomeTo(Ref<runtime::Selectable> control) {
  constexpr int kMostFrames = 30;
  for (int frame = 0; frame < kMostFrames && control && !control->IsUsable(); ++frame)
    co_yield NextFrame();
  // A panel that is still leaving holds the keys until it has gone, and then hands them on.
  for (int frame = 0; frame < kMostFrames && control && control->IsUsable(); ++frame) {
    const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
    const Ref<SceneObject> selected = events ? events->SelectedObject() : nullptr;
    const Ref<runtime::Selectable> resting =
        selected ? selected->GetComponent<runtime::Selectable>() : nullptr;
    if (resting && hfi::core::input::IsWayBack(resting)) {
      // A refused selection is tried again on the next frame.
      if (hfi::core::input::SelectIfAllowed(events, control->sceneObject())) co_return;
    } else if (!resting || selected->IsChildOf(sceneObject())) {
      co_return;
    }
    co_yield NextFrame();
  }
}

Routine GameView::clearClickGuard() {
  co_yield WaitForSeconds(kClickGuardSeconds);
  clickGuard = false;
}

void GameplayView::Awake() { Log::Info("[GameplayView] AWAKE!", this); }

GameView& GameplayView::displaySubView(GameView& newView, GameView::Completion onComplete) {
  if (subView) {
    subView->TransitionOut();
  }
  subView = newView;
  newView.onGameViewComplete = std::move(onComplete);
  newView.sceneObject().SetParent(subViewContainer, Keep::LocalPose);
  const Ref<companions::Managers> m = companions::Managers::Get();
  if (!m) {
    Log::Error("[GameplayView] m is null?!?!" + sceneObject().Name());
  } else if (!m->ui) {
    Log::Error("[GameplayView] m.ui is null?!?!");
  } else if (!m->ui->backButton) {
    Log::Error("[GameplayView] m.ui.backButton is null?!?!");
  } else {
    m->ui->backButton->Refresh();
  }
  return newView;
}

// Only clears the game: a scored one was saved earlier, by displayVictoryView.
void GameplayView::returnToLanding(GameView& /*view*/) {
  Data().clearGameInProgress();
  Screen().ShowLanding();
}

void GameplayView::goBack() {
  Data().clearGameInProgress();
  Screen().showViewTemplate(backTemplate);
}

void GameplayView::onBackKey() {
  if (subView) subView->onBackKey();
}

bool GameplayView::handlesBackKeyFirst() { return subView && subView->handlesBackKeyFirst(); }

void ScoredGameplayView::Start() {
  // A template that is already set is kept; the player select is the fallback.
  if (!backTemplate) {
    backTemplate = BarrowScreenController::Template<BarrowPlayerSelect>(Screen().playerSelectName);
  }
}

void ScoredGameplayView::displayScoreView(GameView* /*view*/) {
  ScoreEntryView& sheet = displaySubView(
      scoreTemplate, [gameplay = Ref(*this)](GameView& view) { gameplay->displayVictoryView(&view); });
  sheet.Init(Data().gameInProgress, false);
}

void ScoredGameplayView::displayVictoryView(GameView* /*view*/) {
  Data().saveGameInProgress();
  displaySubView(victoryTemplate,
                 [gameplay = Ref(*this)](GameView& view) { gameplay->returnToLanding(view); });
}

}  // namespace barrow
