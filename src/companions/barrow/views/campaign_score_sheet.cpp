/*
 * Builds a one-column score sheet from a chapter's scoring criteria and writes what is entered
 * straight into the encounter. Each setter changes the encounter, emits its change and marks the
 * row dirty; refresh then rates the encounter anew before the cells are redrawn. The outer sheet
 * makes the row, gives it the same campaign and encounter, and asks it whether the entries are
 * complete.
 */
#include "companions/barrow/views/campaign_score_sheet.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/rules/scoring_criteria.h"
#include "companions/barrow/views/screen_controller.h"
#include "runtime/ui/label.h"

namespace barrow {

// data is set first because making the cells may already claim an artifact, which reads the status
// and writes to the encounter.
void CampaignPlayerScoreEntryView::Init(CampaignPtr c, CampaignEncounterPtr encounter, bool ro) {
  data = std::move(encounter);
  campaign = std::move(c);
  for (const auto& criterion : data->data->scoringCriteria) {
    addCellFor(*criterion);
  }
  disabledArtifacts.clear();
  for (const ArtifactData* artifact : TargetsOf(Data().selectedExpansion->artifacts)) {
    // Lists the expansion's artifacts that this chapter does not use. With A, B and C in the
    // expansion and only B in the chapter, A and C are disabled.
    if (!Contains(data->artifacts, artifact)) disabledArtifacts.push_back(artifact->key);
  }
  // Added after the criteria's cells, so that the rating comes last.
  if (ratingCell) scoreCellViews.push_back(ratingCell);
  BasePlayerScoreEntryView::Init(ro);
  MarkDirty();
  // MarkShown decides whether this is the first showing for the encounter. If not, the wizard's
  // start control is hidden; if so, the new mark is passed on as a data change and the wizard
  // starts by itself unless ro is set.
  if (!MarkShown(data->dialogsShown, kWizardShown)) {
    startWizardFlow->sceneObject().SetActive(false);
    return;
  }
  Data().MarkDirty();
  if (!ro) onStartWizardClick();
}

// A criterion gets a cell only if it is numeric with HasCell true, or an artifact bonus; others
// add none. A bonus with a single artifact leaves nothing to select, so its cell is locked and the
// artifact claimed at once.
void CampaignPlayerScoreEntryView::addCellFor(const BaseScoringCriteria& criterion) {
  if (const auto* numeric = dynamic_cast<const NumericScoringCriteria*>(&criterion)) {
    if (!numeric->HasCell()) return;
    NumericCell& cell = Instantiate(*numericCellTemplate, cellContainer);
    cell.sceneObject().SetActive(true);
    cell.dataKey = numeric->dataKey;
    cell.title = numeric->title;
    cell.sideContent = numeric->icon;
    cell.rowLabelText->SetText(L::LT(numeric->rowLabel));
    scoreCellViews.emplace_back(cell);
  } else if (const auto* recovered = dynamic_cast<const ArtifactRecoveredBonus*>(&criterion)) {
    ArtifactCell& cell = Instantiate(*artifactCellTemplate, cellContainer);
    cell.sceneObject().SetActive(true);
    if (recovered->artifactScores.size() == 1) {
      onlyArtifact = recovered->artifactScores.front().artifact->key;
      cell.canSelect = false;
      claimOnlyArtifact();
    }
    scoreCellViews.emplace_back(cell);
  }
}

void CampaignPlayerScoreEntryView::claimOnlyArtifact() {
  // Stops when there is no single artifact, after a loss, or when it is already claimed, so
  // repeated calls do not emit further changes.
  if (onlyArtifact.empty() || HasLost() || Contains(data->artifactsRecovered, onlyArtifact)) return;
  SetArtifacts({onlyArtifact});
}

// Rating comes first, so that the cells are redrawn with the rating that fits the latest entries.
void CampaignPlayerScoreEntryView::refresh() {
  data->Rate();
  BasePlayerScoreEntryView::refresh();
}

// A loss is complete without artifacts; any other known status needs at least one.
bool CampaignPlayerScoreEntryView::DataIsValid() const {
  return data->status != PlayerStatus::Unknown && (HasLost() || !data->artifactsRecovered.empty());
}

// Meaningful only after DataIsValid has returned false: it tests the status alone and takes a
// missing artifact as the reason otherwise.
std::string CampaignPlayerScoreEntryView::GetValidationError() const {
  return data->status == PlayerStatus::Unknown ? "no.status.selected" : "no.artifact.selected";
}

// The status has to be stored before the claim, which reads it through HasLost.
void CampaignPlayerScoreEntryView::SetStatus(PlayerStatus status) {
  data->SetStatus(status);
  // A chapter with one artifact to claim offers no choice of it, so a win gets it back after a loss.
  claimOnlyArtifact();
  data->emitChanged();
  MarkDirty();
}

void CampaignPlayerScoreEntryView::SetPlayer(PlayerPtr /*player*/) {
  Log::Error("[CampaignPlayerScoreEntryView] SetPlayer NOT ALLOWED");
}

const PlayerPieceData* CampaignPlayerScoreEntryView::GetPlayerPiece() const {
  // Without a piece of its own the campaign shows the first one in the content, which therefore
  // must hold at least one.
  return campaign->playerPiece ? campaign->playerPiece : &Data().Content().pieces.front();
}

void CampaignPlayerScoreEntryView::SetArtifacts(std::vector<std::string> keys) {
  data->artifactsRecovered = std::move(keys);
  data->emitChanged();
  MarkDirty();
}

void CampaignPlayerScoreEntryView::SetValueFor(PlayerValues key, int value) {
  data->SetValueFor(key, value);
  data->emitChanged();
  MarkDirty();
}

void CampaignScoreEntryView::Init(CampaignPtr c, CampaignEncounterPtr gd, bool ro) {
  campaign = std::move(c);
  gameData = std::move(gd);
  BaseScoreEntryView::Init(ro);
  CampaignPlayerScoreEntryView& made = Instantiate(*rowTemplate, playerScoreViewContainer);
  row = made;
  made.Init(campaign, gameData, ro);
  initLabels(made);
  chapterLabel->SetText(L::LT(gameData->data->encounterName));
}

// Not a silent test: each failing call also opens a dialog with the row's reason.
bool CampaignScoreEntryView::DataIsValid() const {
  if (row->DataIsValid()) return true;
  Screen().okDialog({}, "error", row->GetValidationError(), "OK");
  return false;
}

std::optional<std::string> CampaignScoreEntryView::getTweet() const {
  if (!gameData) return std::nullopt;
  return L::LT("barrow.campaign.tweet", row ? row->DisplayName() : "", L::LT(gameData->data->encounterName),
               gameData->GetValueFor(PlayerValues::Rating));
}

std::optional<std::string> CampaignScoreEntryView::getTweetUrl() const {
  return L::LT("barrow.campaign.twitter.url");
}

}  // namespace barrow
