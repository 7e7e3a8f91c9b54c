/*
 * Runs the challenge dialog from its opening until the player closes it. The command at the end
 * locks the dialog, opens it, then alternates between counting up the listed challenges and
 * swapping finished rows for new ones until nothing unseen is left. Only then does it unlock the
 * dialog, save, synchronise and wait for DialogClosed. Rows are matched to challenges by the
 * definition they last rendered, and Closable is the lock that both ways of closing respect.
 */
#include "online/challenges/challenge_dialog.h"

#include "content/analytics/analytics_manager.h"
#include "foundation/util/list_util.h"
#include "online/challenges/challenge_analytics.h"
#include "online/challenges/challenges.h"
#include "online/games/match_hooks.h"
#include "runtime/animation/animator.h"

namespace qiv::challenges {

using src::menus::DialogRenderer;

Routine GameChallengeDialogRenderer::Show() {
  co_yield DialogRenderer::Show();
  for (const auto& subscriber : runtime::FindComponentsOfType<ChallengeCompletedSubscriber>()) {
    subscriber->Clear();
  }
  const ChallengeList active = Finder::FindOrThrow<Challenges>().ActiveChallenges();
  congratulations->SetActive(active.empty());
  for (std::size_t index = 0; index < ChallengeRenderers.size(); ++index) {
    ChallengeRenderer& row = *ChallengeRenderers[index];
    row.sceneObject().SetActive(index < active.size());
    if (index < active.size()) {
      row.Render(active[index]);
    }
  }
}

void GameChallengeDialogRenderer::GoBack() {
  if (!Closable) return;
  DialogRenderer::GoBack();
  DialogClosed.Invoke();
}

void GameChallengeDialogRenderer::Close() {
  if (!Closable) return;
  Time::SetTimeScale(1);
  Hide();
  DialogClosed.Invoke();
  // On the executor, as the routines of a dialog end with its object.
  CommandUtil::Execute(allowSelectionsOnceGone(animator->sceneObject()));
}

Routine GameChallengeDialogRenderer::allowSelectionsOnceGone(Ref<SceneObject> shown) {
  // A destroyed object and a merely hidden one both end the wait. The null test comes first
  // because the object can be destroyed between two frames.
  while (shown && shown->ActiveInHierarchy()) {
    co_yield NextFrame();
  }
  online::AllowBoardSelections();
}

void GameChallengeDialogRenderer::DoneButtonActive(bool active) {
  doneButtons->SetActive(active);
  Closable = active;
}

Ref<ChallengeRenderer> GameChallengeDialogRenderer::rowOf(const ChallengePtr& challenge) const {
  for (const auto& row : ChallengeRenderers) {
    // A row that was switched off keeps its last definition, so without the test for activity a
    // finished challenge could still find its old row.
    if (row->sceneObject().ActiveInHierarchy() && row->Definition() == challenge) return row;
  }
  return nullptr;
}

Routine GameChallengeDialogRenderer::CountUpChallenges(ChallengeList activeChallenges) {
  for (const ChallengePtr& challenge : activeChallenges) {
    const Ref<ChallengeRenderer> row = rowOf(challenge);
    if (row) {
      co_yield row->CountUp();
    }
    // Has to follow CountUp, which starts from the last checked progress and would otherwise find
    // nothing left to count. Challenges without a row are marked and rewarded as well.
    challenge->MarkProgressAsChecked();
    if (!challenge->LastCheckedProgressCompleted()) continue;
    analytics::AnalyticsManager::LogAnalyticsMessage(
        std::make_shared<analytics::AnalyticsChallengeComplete>(*challenge, ""));
    ChallengeAchievements::UnlockAchievement(*challenge);
    if (row) {
      row->Completed();
    }
    co_yield levelUpBar->ChallengeCompleted();
  }
}

Routine GameChallengeDialogRenderer::ShowNewChallenges(ChallengeList previousChallengeList,
                                                       ChallengeList currentChallengeList) {
  const ChallengeList newcomers = Utils::ListUtil::Without(currentChallengeList, previousChallengeList);
  auto next = newcomers.begin();
  for (const ChallengePtr& challenge : previousChallengeList) {
    const Ref<ChallengeRenderer> row = rowOf(challenge);
    if (!row || !challenge->LastCheckedProgressCompleted()) continue;
    co_yield row->TransitionOut();
    // With A, B, C before and B, C, D now, D is the only newcomer and takes the row of the
    // completed A. Once the newcomers run out, a finished row is hidden instead.
    if (next != newcomers.end()) {
      co_yield row->TransitionIn(*next++);
    } else {
      row->sceneObject().SetActive(false);
    }
  }
  congratulations->SetActive(currentChallengeList.empty());
}

amber::EndOfGameViewModel& GameChallengeDialogRenderer::EndOfGame() {
  // endOfGame is filled in addDataToModel, so the view model is asked for before the pointer is
  // followed.
  GetViewModel();
  return **endOfGame;
}

void GameChallengeDialogRenderer::addDataToModel(DataComposition& composition) {
  *endOfGame = std::make_shared<amber::EndOfGameViewModel>();
  composition.Add(*endOfGame);
}

Routine ShowAndUpdateChallengeDialog::execute() {
  const Ref challenges = Finder::FindOrThrow<Challenges>();
  const Ref dialog = Finder::FindOrThrow<GameChallengeDialogRenderer>();
  ChallengeList active = challenges->ActiveChallenges();
  dialog->DoneButtonActive(false);
  dialog->EndOfGame().SetIsEndOfGame(EndOfGame);
  if (const auto top = DialogRenderer::Top(); top && top != dialog && !EndOfGame) {
    top->Goto(*dialog);
    co_yield NextFrame();
  } else {
    co_yield dialog->Show();
  }

  // An empty list passes at once. A newcomer may already hold unseen progress, and then the loop
  // makes another pass for it.
  while (!std::ranges::all_of(active, &ChallengeDefinition::HasBeenChecked)) {
    co_yield WaitForSeconds(1);
    // The dialog can be destroyed during a wait, so it is tested again before its next use.
    if (!dialog) co_return;
    co_yield dialog->CountUpChallenges(active);
    if (!dialog) co_return;
    const ChallengeList previous = std::exchange(active, challenges->ActiveChallenges());
    co_yield dialog->ShowNewChallenges(previous, active);
  }
  if (!dialog) co_return;

  dialog->DoneButtonActive(true);
  // No frame passes between unlocking and subscribing, so no closing is missed.
  const Subscription closing = dialog->DialogClosed.Subscribe([this] { DialogClosed(); });
  challenges->SaveProgress();
  challenges->TryToSyncProgressWithServer();
  while (dialog && !dialogClosed) {
    co_yield NextFrame();
  }
}

}  // namespace qiv::challenges
