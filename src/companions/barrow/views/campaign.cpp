/*
 * Takes the player from the list of running campaigns through the current chapter to the next one
 * or to the final score. The screens share the data manager's campaign in progress, so
 * ContinueCampaign has to run before a screen that reads it opens. During play, CampaignGameplay
 * shows the crawl, the set-up steps and the encounter as sub-views, giving the crawl and each step
 * a completion that opens what follows. The encounter's completion event then leads to a score
 * sheet or a question about the outcome where needed, and to the result, whose answer decides
 * whether the chapter is replayed, the campaign moves on or the player leaves.
 */
#include "companions/barrow/views/campaign.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/board.h"
#include "companions/barrow/views/campaign_encounter_view.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/campaign_steps.h"
#include "companions/barrow/views/landing.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_dialogs.h"
#include "companions/barrow/views/score_sheet.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/barrow/views/view_helpers.h"
#include "content/audio/audio_util.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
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

// The chapter is found by address, so the encounter's data must point into the campaign's own list
// of chapters. The second of five gives 2 and 5; if nothing matches, the number stays 0.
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
  // An expansion without campaigns has no first entry to take the picture from.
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
  // The callback below takes the first campaign of this list, which must therefore not be empty.
  if (data.selectedExpansion->soloCampaigns.empty()) {
    Log::Error("[BarrowCampaignSelect] This expansion has no campaign.");
    return;
  }
  std::vector<ItemID> playing;
  for (const CampaignPtr& campaign : data.model.soloCampaigns) {
    // Campaigns without a player, or with the unnamed one, add nothing to the list of players
    // handed to the popup.
    if (campaign->player && campaign->player != data.unnamedPlayer) playing.push_back(campaign->playerID);
  }
  const PlayerPieceData& piece = data.Content().pieces.front();
  const Ref<SelectPlayerView> popup = Screen().ShowPopup<SelectPlayerView>(Screen().selectPlayerViewName);
  popup->Init(nullptr, "", piece.bannerColor, std::move(playing));
  // The callback captures nothing and asks for the data manager anew, so it does not depend on
  // this view still being there when the player chooses.
  popup->onPlayerSelected = [](SelectPlayerView& chooser) {
    const PlayerPtr player = chooser.selectedPlayer;
    // Closing the popup without a choice creates no campaign.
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
  // A campaign can be left after it was created but before a colour was chosen; it then has no
  // piece, and the choice comes first.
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
  // With no campaign the labels stay unfilled and `sce` stays null, which continueCampaign checks
  // for.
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
  // A turn of -1 marks a chapter that has not begun, which gets its crawl and set-up. From turn 0
  // on, play resumes directly.
  const bool showSetup = sce->encounter->currentTurn == -1;
  Screen().Show<CampaignGameplay>(Screen().gameplaySoloCampaignName)->Init(showSetup);
}

void SoloCampaignView::removeCampaign() {
  Screen().confirmDialog(
      [](companions::UIView& /*dialog*/, int returnValue) {
        // 0 is the answer that removes; any other leaves the campaign as it is and stays on this
        // screen.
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

// The container

void CampaignGameplay::Init(bool showSetup) {
  sc = Data().campaignInProgress;
  if (!sc) {
    Log::Error("[CampaignGameplay] No campaign is in progress.");
    return;
  }
  sce = sc->encounter;
  // Subscribed before any sub-view opens, so that a completion during play cannot be missed.
  completion = sce->onCompleted.Subscribe([this] { onEncounterComplete(); });
  // A chapter that was completed but left before its end was dealt with goes straight to that end;
  // otherwise the encounter resumes.
  if (showSetup) {
    displaySubView(openingCrawlTemplate, [this](GameView& /*step*/) { displayNextGenericSetupView(); });
  } else if (sce->completed) {
    onEncounterComplete();
  } else {
    displayEncounterView();
  }
}

// The callback holds a bare pointer to this view, so the subscription must end with it, as the
// encounter can live on in the campaign.
void CampaignGameplay::OnDestroy() { completion = {}; }

bool CampaignGameplay::showGoBack() const { return !subView || subView->showGoBack(); }

void CampaignGameplay::displayEncounterView() { displaySubView(encounterTemplate, {}); }

// Shows at most one step per call, and that step's completion calls this again. With three steps
// of which the second is skipped, the first call shows step 0 and leaves the index at 1, the next
// passes over 1 and shows 2, and the third finds none left and opens the encounter.
void CampaignGameplay::displayNextGenericSetupView() {
  const std::vector<GenericSetupData>& steps = sce->data->setupSteps;
  while (genericStepIndex < std::ssize(steps)) {
    const GenericSetupData& step = steps[genericStepIndex];
    // The campaign remembers the IDs, so a step that has one appears once in the whole campaign,
    // even if a chapter is replayed. Steps without an ID are not remembered.
    if (!step.uniqueID.empty() && !MarkShown(sc->dialogsShown, step.uniqueID)) {
      ++genericStepIndex;
      continue;
    }
    if (step.conditional && !step.conditional->shouldShowUI(*sc)) {
      ++genericStepIndex;
      continue;
    }
    const GameView::Completion next = [this](GameView& /*step*/) { displayNextGenericSetupView(); };
    // Moved on before the step is shown, so that its completion starts from the following one.
    // `step` refers to the entry itself and is unaffected.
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
  // At least one frame passes even when no popup is open, so one that opens later in the
  // completing frame is waited for too.
  co_yield NextFrame();
  while (Screen().currentPopup)
    co_yield NextFrame();
  // Checked after the wait, since frames have gone by since the event.
  if (!sc || !sce) co_return;
  // With scoring criteria, a win is scored first and a loss goes directly to the result. Without
  // them, the player is asked for the outcome only while the status is unknown.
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
  // Any other answer keeps the status as it was; the result follows either way.
  if (returnValue == 0) sce->SetStatus(popup.selectedStatus);
  displayEncounterCompleteView();
}

void CampaignGameplay::displayEncounterCompleteView() {
  // The status or the scores may just have changed.
  Data().MarkDirty();
  const VariableDialogChoiceData setup = sce->getCompletionSetup();
  EncounterCompleteView& view =
      displaySubView(completeTemplate, [this](GameView& step) { onWhereToGoNext(step); });
  view.Init(setup);
  hfi::core::audio::AudioUtil::Play(sce->HasLost() ? campaignLoseAudio : campaignWinAudio);
}

// An answer of 2 replays the chapter whatever its outcome, 0 goes on, and any other leaves for the
// landing screen. Going on after a loss also means the same chapter again. The branches that leave
// return early; the rest meet at the end, where the campaign is taken up again.
void CampaignGameplay::onWhereToGoNext(GameView& step) {
  BarrowDataManager& data = Data();
  const int returnValue = dynamic_cast<EncounterCompleteView&>(step).returnValue;
  const bool lost = sce->HasLost();
  if (returnValue == 2) {
    data.ResetCurrentCampaignEncounter(*sc);
  } else if (returnValue != 0) {
    // Leaving after a loss resets the chapter, so that the player later comes back to a fresh
    // start. A won chapter is left completed, a state that Init has its own branch for.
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
    // Keeps the campaign alive beyond CompleteCampaign, for the final card still has to read it.
    const CampaignPtr campaign = sc;
    data.CompleteCampaign(campaign);
    FinalScoreCardView& card =
        displaySubView(finalScoreCardTemplate, [](GameView& /*card*/) { Screen().ShowLanding(); });
    card.Init(*campaign);
    return;
  } else {
    Log::Info("[CampaignGameplay] player has won and continue.");
    // The finished chapter is let go before the next one is set up; ContinueCampaign below then
    // takes up the campaign with its new encounter.
    data.DiscontinueCampaign();
    data.InitializeSoloCampaignEncounter(*sc, *next);
  }
  // Must come before the campaign's screen opens, because its Start reads the campaign in
  // progress.
  data.ContinueCampaign(sc);
  ShowCampaignView();
}

void CampaignGameplay::goBack() {
  Data().DiscontinueCampaign();
  ShowCampaignSelect();
}

}  // namespace barrow
