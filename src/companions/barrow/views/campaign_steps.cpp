/*
 * Fills the set-up steps of a campaign, plays out the end of a chapter and adds up the final score
 * card. At a chapter's end the heading starts with the grade before the bonus; each achieved goal
 * is then shown in turn and calls back when it is done, and after the last one the final grade
 * replaces the first. The score card turns the grades of all chapters into numbers, averages them
 * and turns the result back into a grade.
 */
#include "companions/barrow/views/campaign_steps.h"

#include <cmath>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/view_helpers.h"
#include "input/context/context_creators.h"
#include "input/module/event_system_extensions.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "theme/parts/graphics.h"

namespace barrow {

// Set-up steps

void GenericSetupStep::Init(const GenericSetupData& step, const Ref<SceneObject>& subView) {
  // The cancel label, confirm label, art and sub-view container are optional in a layout and are
  // skipped when absent. A layout with a cancel label must also have the cancel button, which is
  // used without a test of its own.
  titleLabel->SetText(L::LT(step.title));
  descriptionLabel->SetText(L::LT(step.description));
  if (cancelLabel) {
    cancelButton->SetActive(step.showCancel);
    // Empty texts fall back to the keys "cancel" and, for the confirm label, "ok".
    cancelLabel->SetText(L::LT(step.cancel.empty() ? "cancel" : step.cancel));
  }
  if (confirmLabel) confirmLabel->SetText(L::LT(step.confirm.empty() ? "ok" : step.confirm));
  if (art) {
    art->sceneObject().SetActive(!step.art.empty());
    if (!step.art.empty()) art->Load(step.art);
  }
  if (subViewContainer) {
    subViewContainer->SetActive(static_cast<bool>(subView));
    if (subView) Instantiate(*subView, subViewContainer).SetActive(true);
  }
}

void PlaceArtifactsView::Init(const GenericSetupData& step) {
  GenericSetupStep::Init(step);
  const CampaignPtr& campaign = Data().campaignInProgress;
  // Without a chapter in progress the step keeps its texts and shows no artifacts.
  if (!campaign || !campaign->encounter) return;
  for (const ArtifactData* artifact : campaign->encounter->artifacts) {
    SceneObject& shown = Instantiate(*artifactTemplate, artifactContainer);
    shown.SetActive(true);
    ShowArtifact(shown, *artifact);
  }
}

void GenericSetupStep::confirmButtonClicked(int retVal) {
  if (runClickGuard()) return;
  // Stored before the base class is called, so that anything that call sets off finds this answer
  // and not an earlier one.
  returnValue = retVal;
  GameView::confirmButtonClicked();
}

// The end of a chapter

std::string EncounterCompleteView::heading(const GradeThreshold& grade) const {
  return L::LT(dialogData.dialogSetup->title) + " " + L::LT("campaign.grade", L::LT(grade.grade));
}

void EncounterCompleteView::Init(const VariableDialogChoiceData& setup) {
  // Has to come first, as heading reads the title from it.
  dialogData = setup;
  GenericSetupStep::Init(*setup.dialogSetup);
  Log::Info("[EncounterCompleteView] grade:" + setup.finalGrade->grade);
  // Replaces the plain title that the base Init has just set.
  titleLabel->SetText(heading(*setup.gradeBeforeBonus));
  const CampaignPtr& campaign = Data().campaignInProgress;
  const SoloCampaignEncounter& encounter = *campaign->encounter;
  restartButton->SetActive(!encounter.HasLost());
  hfi::core::input::StartKeysAt(sceneObject(), nextButton);
  completedGoals.clear();
  for (const GoalData& goal : encounter.data->goals) {
    // Keeps pointers into the chapter's own goal list, not copies. A goal with a count of 0 is
    // left out, so it takes no turn in the sequence.
    if (encounter.GetValueFor(goal.quantityField) > 0) completedGoals.push_back(&goal);
  }
  buttonRow->SetActive(false);
  PlayNextGoalOrContinue();
}

void EncounterCompleteView::PlayNextGoalOrContinue() { StartRoutine(nextGoal()); }

// Each run moves goalIndex on by one. With two goals, 0 and 1 each show a goal and end the run, 2
// goes on to the final grade, and a further call stops at the first test.
Routine EncounterCompleteView::nextGoal() {
  co_yield NextFrame();
  if (goalIndex >= std::ssize(completedGoals)) co_return;
  if (++goalIndex < std::ssize(completedGoals)) {
    const GoalData& goal = *completedGoals[goalIndex];
    EncounterCompleteGoalView& shown = Instantiate(*goalTemplate, goalContainer);
    shown.sceneObject().SetActive(true);
    shown.Init(*this, goal, Data().campaignInProgress->encounter->GetValueFor(goal.quantityField));
    co_return;
  }
  // The title is bumped only if goals were shown; with none the heading changes without it.
  if (!completedGoals.empty() && anim) anim->SetTrigger("BumpTitle");
  titleLabel->SetText(heading(*dialogData.finalGrade));
  // Without an animator the button row is shown at once. With one, this code only sets the trigger
  // and does not activate the row itself.
  if (anim) {
    anim->SetTrigger("Continue");
  } else {
    buttonRow->SetActive(true);
    ButtonsShown();
  }
}

void EncounterCompleteView::ButtonsShown() {
  const Ref<runtime::EventSystem> events = runtime::EventSystem::Current();
  if (!events || !nextButton) return;
  const Ref<SceneObject> selected = events->SelectedObject();
  // Moves the selection only if something outside the button row holds it. With nothing selected,
  // or a button of the row already selected, it stays as it is.
  if (selected && !selected->IsChildOf(*buttonRow))
    hfi::core::input::SelectIfAllowed(events, nextButton->sceneObject());
}

void EncounterCompleteGoalView::Init(EncounterCompleteView& shownOn, const GoalData& goal, int value) {
  dialog = shownOn;
  data = &goal;
  iconLabel->SetText(fmt::format("<icon={}>", goal.icon));
  titleLabel->SetText(L::LT(goal.title));
  countLabel->SetLiteralText("x" + std::to_string(value));
}

void EncounterCompleteGoalView::Continue() {
  // Counts once per goal. A second call would advance goalIndex again and pass over a goal.
  if (std::exchange(counted, true) || !dialog) return;
  dialog->PlayNextGoalOrContinue();
}

void EncounterCompleteGoalView::OnDisable() { Log::Info("[EncounterCompleteGoalView] DISABLE"); }

void EncounterCompleteView::OnRestartClicked() {
  Screen().confirmDialog(
      [view = Ref(*this)](companions::UIView& /*dialog*/, int returnValue) {
        // Answers the step with 2, by which a restart can be told from the other return values.
        if (returnValue == 0 && view) view->confirmButtonClicked(2);
        return true;
      },
      "campaign.confirm.game.restart.title", "campaign.confirm.game.restart.body", "OK", "Cancel");
}

void FinalScoreCardView::Init(const SoloCampaign& sc) {
  if (gradeValues.empty()) gradeValues = Data().Content().gradeValues;
  playerName->SetLiteralText(sc.player ? sc.player->name : "");
  if (sc.playerPiece && pieceTemplate) {
    PlayerPieceView& piece = Instantiate(*pieceTemplate, meepleContainer);
    piece.sceneObject().SetActive(true);
    piece.picture->Load(sc.playerPiece->boardMeeple);
    piece.Present();
  }
  int sum = 0;
  for (std::size_t index = 0; index < sc.encounters.size(); ++index) {
    const std::string& grade = sc.encounters[index]->getCompletionSetup().finalGrade->grade;
    // Makes only the rows that are still lacking, so a second call with the same chapters updates
    // their grades in place. The row template needs at least two labels: the first takes the
    // chapter's name, the second its grade.
    if (index >= episodeGrades.size()) {
      SceneObject& row = Instantiate(*gradeRowTemplate, gradeContainer);
      row.SetActive(true);
      const auto labels = row.GetComponentsInChildren<runtime::Label>();
      labels.at(0)->SetLiteralText(L::LT(sc.encounters[index]->data->encounterName));
      episodeGrades.emplace_back(labels.at(1));
    }
    episodeGrades[index]->SetText(L::LT(grade));
    const auto found = std::ranges::find(gradeValues, grade, &GradeValuePair::grade);
    // A grade missing from gradeValues adds 0, yet its chapter still counts in the average.
    sum += found == gradeValues.end() ? 0 : found->value;
  }
  // At least 1, so that a campaign without chapters does not divide by zero.
  const int chapters = std::max<int>(1, static_cast<int>(sc.encounters.size()));
  // In the default rounding mode halves go to the even number: 7 over 2 chapters is 3.5 and gives
  // 4, while 5 over 2 is 2.5 and gives 2.
  const int average = static_cast<int>(std::nearbyint(static_cast<double>(sum) / chapters));
  const auto final = std::ranges::find(gradeValues, average, &GradeValuePair::value);
  // An average that no grade has as its value falls back to the first grade in the list, or to an
  // empty text if the list is empty.
  const std::string finalGrade = final != gradeValues.end() ? final->grade
                                 : gradeValues.empty()      ? std::string()
                                                            : gradeValues.front().grade;
  finalGradeLabel->SetText(L::LT("final.grade", L::LT(finalGrade)));
}

}  // namespace barrow
