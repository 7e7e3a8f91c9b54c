#include "companions/barrow/views/campaign.h"

#include <cmath>

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_dialogs.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/view_helpers.h"
#include "content/audio/audio_util.h"
#include "input/context/context_creators.h"
#include "input/module/event_system_extensions.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/events/event_system.h"
#include "runtime/ui/label.h"
#include "theme/parts/graphics.h"

namespace barrow {
namespace {

void ShowCampaignSelect() { Screen().Show<BarrowCampaignSelect>(Screen().campaignSelectViewName); }

void ShowCampaignView() { Screen().Show<SoloCampaignView>(Screen().campaignViewName); }

/// Colour selection for the campaign in progress.
void ShowColourSelect() {
  Data().currentMode = GameMode::SoloCampaign;
  Screen().Show<BarrowPlayerSelect>(Screen().playerSelectName);
}

}  // namespace

std::string ChapterText(const SoloCampaign& campaign) {
  const auto& chapters = campaign.data->encounters;
  int number = 0;
  for (std::size_t index = 0; index < chapters.size() && number == 0; ++index) {
    if (&chapters[index] == campaign.encounter->data) number = static_cast<int>(index) + 1;
  }
  return L::LT("campaign.chapter", number, chapters.size());
}

// The list of campaigns

void SelectCampaignRow::Init(CampaignPtr campaign, BarrowCampaignSelect& screen) {
  data = std::move(campaign);
  controller = screen;
  nameLabel->SetLiteralText(data->player ? data->player->name : "");
  chapterLabel->SetLiteralText(ChapterText(*data));
}

void SelectCampaignRow::onClick() {
  if (controller) controller->OnControlClicked(*this);
}

void BarrowCampaignSelect::Start() {
  BarrowDataManager& data = Data();
  const auto& campaigns = data.selectedExpansion->soloCampaigns;
  if (!campaigns.empty()) splash->Load(campaigns.front().splash);
  hfi::core::input::Selectables rows;
  for (const CampaignPtr& campaign : data.model.soloCampaigns) {
    SelectCampaignRow& row = Instantiate(*rowTemplate, listContainer);
    row.sceneObject().SetActive(true);
    row.Init(campaign, *this);
    views.emplace_back(row);
    rows.push_back(row.GetComponent<runtime::Selectable>());
  }
  // A player with campaigns most likely goes on with one: the keys and the pad start on the first, and on New
  // campaign only while there is none; Down from the rows leads to it, far to one side below them.
  if (!rows.empty()) {
    hfi::core::input::StartKeysAt(sceneObject(), rows.front());
    hfi::core::input::LeadDownTo(rows, {newCampaignButton});
    StartRoutine(KeysOntoWhatTheViewMade(sceneObject(), listContainer, rows.front()));
  }
  emptyNotice->SetActive(views.empty());
}

void BarrowCampaignSelect::displayNewCampaignView() {
  BarrowDataManager& data = Data();
  if (data.selectedExpansion->soloCampaigns.empty()) {
    Log::Error("[BarrowCampaignSelect] This expansion has no campaign.");
    return;
  }
  std::vector<ItemID> playing;
  for (const CampaignPtr& campaign : data.model.soloCampaigns) {
    if (campaign->player && campaign->player != data.unnamedPlayer) playing.push_back(campaign->playerID);
  }
  const PlayerPieceData& piece = data.Content().pieces.front();
  const Ref<SelectPlayerView> popup = Screen().ShowPopup<SelectPlayerView>(Screen().selectPlayerViewName);
  popup->Init(nullptr, "", piece.bannerColor, std::move(playing));
  popup->onPlayerSelected = [](SelectPlayerView& chooser) {
    const PlayerPtr player = chooser.selectedPlayer;
    if (!player) return;
    BarrowDataManager& manager = Data();
    const CampaignPtr campaign = ToCampaign(manager.selectedExpansion->soloCampaigns.front(), player);
    manager.InitializeSoloCampaign(campaign);
    manager.ContinueCampaign(campaign);
    ShowColourSelect();
  };
}

void BarrowCampaignSelect::OnControlClicked(SelectCampaignRow& row) {
  Data().ContinueCampaign(row.data);
  if (row.data->playerPiece) {
    ShowCampaignView();
  } else {
    ShowColourSelect();
  }
}

void BarrowCampaignSelect::goBack() { Screen().Show<BarrowModeSelect>(Screen().selectModeViewName); }

// One campaign

void SoloCampaignView::Start() {
  sce = Data().campaignInProgress;
  if (!sce) {
    Log::Error("[SoloCampaignView] No campaign is in progress.");
    return;
  }
  nameLabel->SetText(L::LT(sce->data->expansionName));
  descriptionLabel->SetText(L::LT(sce->data->expansionDescription));
  campaignNameLabel->SetLiteralText(sce->player ? sce->player->name : "");
  chapterLabel->SetLiteralText(ChapterText(*sce));
  buttonLabel->SetText(L::LT(sce->encounter->data->encounterName));
  if (underWayNote) underWayNote->SetActive(sce->encounter->currentTurn != -1);
  encounterImage->Load(sce->encounter->data->splash);
  campaignImage->Load(sce->data->splash);
}

void SoloCampaignView::continueCampaign() {
  if (!sce) return;
  const bool showSetup = sce->encounter->currentTurn == -1;
  Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName)->Init(showSetup);
}

void SoloCampaignView::removeCampaign() {
  Screen().confirmDialog(
      [](companions::UIView& /*dialog*/, int returnValue) {
        if (returnValue == 0) {
          Log::Info("[SoloCampaignView] DELETING!");
          BarrowDataManager& data = Data();
          if (data.campaignInProgress) data.DeleteCampaign(*data.campaignInProgress);
          ShowCampaignSelect();
        }
        return true;
      },
      "solo.campaign.delete.title", "solo.campaign.delete.body", "remove", "Cancel");
}

void SoloCampaignView::goBack() {
  Data().DiscontinueCampaign();
  ShowCampaignSelect();
}

// Set-up steps

void GenericSetupStep::Init(const GenericSetupData& step, const Ref<SceneObject>& subView) {
  titleLabel->SetText(L::LT(step.title));
  descriptionLabel->SetText(L::LT(step.description));
  if (cancelLabel) {
    cancelButton->SetActive(step.showCancel);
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
  if (!campaign || !campaign->encounter) return;
  for (const ArtifactData* artifact : campaign->encounter->artifacts) {
    SceneObject& shown = Instantiate(*artifactTemplate, artifactContainer);
    shown.SetActive(true);
    ShowArtifact(shown, *artifact);
  }
}

void GenericSetupStep::confirmButtonClicked(int retVal) {
  if (runClickGuard()) return;
  returnValue = retVal;
  GameView::confirmButtonClicked();
}

// The end of a chapter

std::string EncounterCompleteView::heading(const GradeThreshold& grade) const {
  return L::LT(dialogData.dialogSetup->title) + " " + L::LT("campaign.grade", L::LT(grade.grade));
}

void EncounterCompleteView::Init(const VariableDialogChoiceData& setup) {
  dialogData = setup;
  GenericSetupStep::Init(*setup.dialogSetup);
  Log::Info("[EncounterCompleteView] grade:" + setup.finalGrade->grade);
  titleLabel->SetText(heading(*setup.gradeBeforeBonus));
  const CampaignPtr& campaign = Data().campaignInProgress;
  const SoloCampaignEncounter& encounter = *campaign->encounter;
  restartButton->SetActive(!encounter.HasLost());
  hfi::core::input::StartKeysAt(sceneObject(), nextButton);
  completedGoals.clear();
  for (const GoalData& goal : encounter.data->goals) {
    if (encounter.GetValueFor(goal.quantityField) > 0) completedGoals.push_back(&goal);
  }
  buttonRow->SetActive(false);
  PlayNextGoalOrContinue();
}

void EncounterCompleteView::PlayNextGoalOrContinue() { StartRoutine(nextGoal()); }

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
  if (!completedGoals.empty() && anim) anim->SetTrigger("BumpTitle");
  titleLabel->SetText(heading(*dialogData.finalGrade));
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
  if (std::exchange(counted, true) || !dialog) return;
  dialog->PlayNextGoalOrContinue();
}

void EncounterCompleteGoalView::OnDisable() { Log::Info("[EncounterCompleteGoalView] DISABLE"); }

void EncounterCompleteView::OnRestartClicked() {
  Screen().confirmDialog(
      [view = Ref(*this)](companions::UIView& /*dialog*/, int returnValue) {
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
    if (index >= episodeGrades.size()) {
      SceneObject& row = Instantiate(*gradeRowTemplate, gradeContainer);
      row.SetActive(true);
      const auto labels = row.GetComponentsInChildren<runtime::Label>();
      labels.at(0)->SetLiteralText(L::LT(sc.encounters[index]->data->encounterName));
      episodeGrades.emplace_back(labels.at(1));
    }
    episodeGrades[index]->SetText(L::LT(grade));
    const auto found = std::ranges::find(gradeValues, grade, &GradeValuePair::grade);
    sum += found == gradeValues.end() ? 0 : found->value;
  }
  const int chapters = std::max<int>(1, static_cast<int>(sc.encounters.size()));
  const int average = static_cast<int>(std::nearbyint(static_cast<double>(sum) / chapters));
  const auto final = std::ranges::find(gradeValues, average, &GradeValuePair::value);
  const std::string finalGrade = final != gradeValues.end() ? final->grade
                                 : gradeValues.empty()      ? std::string()
                                                            : gradeValues.front().grade;
  finalGradeLabel->SetText(L::LT("final.grade", L::LT(finalGrade)));
}

// The container

void CampaignGameplay::Init(bool showSetup) {
  sc = Data().campaignInProgress;
  if (!sc) {
    Log::Error("[CampaignGameplay] No campaign is in progress.");
    return;
  }
  sce = sc->encounter;
  completion = sce->onCompleted.Subscribe([this] { onEncounterComplete(); });
  if (showSetup) {
    displaySubView(openingCrawlTemplate, [this](GameView& /*step*/) { displayNextGenericSetupView(); });
  } else if (sce->completed) {
    onEncounterComplete();
  } else {
    displayEncounterView();
  }
}

void CampaignGameplay::OnDestroy() { completion = {}; }

bool CampaignGameplay::showGoBack() const { return !subView || subView->showGoBack(); }

void CampaignGameplay::displayEncounterView() { displaySubView(encounterTemplate, {}); }

void CampaignGameplay::displayNextGenericSetupView() {
  const std::vector<GenericSetupData>& steps = sce->data->setupSteps;
  while (genericStepIndex < std::ssize(steps)) {
    const GenericSetupData& step = steps[genericStepIndex];
    if (!step.uniqueID.empty() && !MarkShown(sc->dialogsShown, step.uniqueID)) {
      ++genericStepIndex;
      continue;
    }
    if (step.conditional && !step.conditional->shouldShowUI(*sc)) {
      ++genericStepIndex;
      continue;
    }
    const GameView::Completion next = [this](GameView& /*step*/) { displayNextGenericSetupView(); };
    ++genericStepIndex;
    if (step.view == SetupView::BoardPlacement) {
      displaySubView(boardPlacementTemplate, next).Init(step);
    } else if (step.view == SetupView::PlaceArtifacts) {
      displaySubView(placeArtifactsTemplate, next).Init(step);
    } else {
      displaySubView(setupStepTemplate, next)
          .Init(step, step.view == SetupView::Meeple ? meepleSubView : nullptr);
    }
    return;
  }
  Log::Info("[CampaignGameplay] Out of generic steps...continuing on to game.");
  displayEncounterView();
}

void CampaignGameplay::onEncounterComplete() { StartRoutine(waitForPopups()); }

Routine CampaignGameplay::waitForPopups() {
  co_yield NextFrame();
  while (Screen().currentPopup)
    co_yield NextFrame();
  if (!sc || !sce) co_return;
  if (!sce->data->scoringCriteria.empty()) {
    if (sce->HasLost()) {
      displayEncounterCompleteView();
    } else {
      displayScoreView();
    }
  } else if (sce->status == PlayerStatus::Unknown) {
    const Ref<SelectPlayerStatusView> popup =
        Screen().ShowPopup<SelectPlayerStatusView>(Screen().statusDialogName);
    popup->Init(PlayerStatus::Unknown, sc->playerPiece ? *sc->playerPiece : Data().Content().pieces.front());
    popup->onConfirmClose = [this](companions::UIView& view, int returnValue) {
      onStatusSelected(dynamic_cast<SelectPlayerStatusView&>(view), returnValue);
      return true;
    };
  } else {
    displayEncounterCompleteView();
  }
}

void CampaignGameplay::displayScoreView() {
  CampaignScoreEntryView& sheet =
      displaySubView(scoreTemplate, [this](GameView& /*sheet*/) { displayEncounterCompleteView(); });
  sheet.Init(sc, sce, /*ro=*/false);
}

void CampaignGameplay::onStatusSelected(const SelectPlayerStatusView& popup, int returnValue) {
  if (returnValue == 0) sce->SetStatus(popup.selectedStatus);
  displayEncounterCompleteView();
}

void CampaignGameplay::displayEncounterCompleteView() {
  Data().MarkDirty();
  const VariableDialogChoiceData setup = sce->getCompletionSetup();
  EncounterCompleteView& view =
      displaySubView(completeTemplate, [this](GameView& step) { onWhereToGoNext(step); });
  view.Init(setup);
  hfi::core::audio::AudioUtil::Play(sce->HasLost() ? campaignLoseAudio : campaignWinAudio);
}

void CampaignGameplay::onWhereToGoNext(GameView& step) {
  BarrowDataManager& data = Data();
  const int returnValue = dynamic_cast<EncounterCompleteView&>(step).returnValue;
  const bool lost = sce->HasLost();
  if (returnValue == 2) {
    data.ResetCurrentCampaignEncounter(*sc);
  } else if (returnValue != 0) {
    if (lost) {
      Log::Info("[CampaignGameplay] Player has lost and no continue.");
      data.ResetCurrentCampaignEncounter(*sc);
      data.DiscontinueCampaign();
    }
    Screen().ShowLanding();
    return;
  } else if (lost) {
    Log::Info("[CampaignGameplay] player has lost and continue");
    data.ResetCurrentCampaignEncounter(*sc);
  } else if (const SoloCampaignEncounterData* next = sc->GetNextEncounter(); !next) {
    Log::Info("[CampaignGameplay] player has won and end of campaign");
    const CampaignPtr campaign = sc;
    data.CompleteCampaign(campaign);
    FinalScoreCardView& card =
        displaySubView(finalScoreCardTemplate, [](GameView& /*card*/) { Screen().ShowLanding(); });
    card.Init(*campaign);
    return;
  } else {
    Log::Info("[CampaignGameplay] player has won and continue.");
    data.DiscontinueCampaign();
    data.InitializeSoloCampaignEncounter(*sc, *next);
  }
  data.ContinueCampaign(sc);
  ShowCampaignView();
}

void CampaignGameplay::goBack() {
  Data().DiscontinueCampaign();
  ShowCampaignSelect();
}

}  // namespace barrow
