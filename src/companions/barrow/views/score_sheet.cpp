/*
 * Fills in the columns of a score sheet, one per player, and lets their cells be changed through
 * dialogs. A cell keeps no score of its own: it reads from its column and writes back through the
 * column's setters, which change the shared player data and mark the column dirty; LateUpdate then
 * refreshes the cells. A wizard can walk through a column's cells in list order, and a cell
 * reports back through onWizardStepComplete, where zero or less goes on and a positive answer
 * stops. The sheet reuses its columns between games and checks the players' data before it asks
 * for confirmation.
 */
#include "companions/barrow/views/score_sheet.h"

#include "companions/barrow/data_manager.h"
#include "companions/barrow/views/player_select.h"
#include "companions/barrow/views/score_dialogs.h"
#include "companions/barrow/views/screen_controller.h"
#include "companions/framework/services/twitter_plugin.h"
#include "companions/framework/views/managers.h"
#include "engine/scene/hierarchy.h"
#include "input/context/context_creators.h"
#include "input/navigation/advanced_selectable_navigation.h"
#include "runtime/text/markup.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/image.h"
#include "theme/parts/graphics.h"

namespace barrow {

void BaseScoreCellView::Init(BasePlayerScoreEntryView& column, bool ro) {
  parent = column;
  readOnly = ro || alwaysReadOnly;
  if (!button) return;
  // A sheet that is only looked at has no controls, and reads as plainly as text rather than dimmed.
  if (ro) {
    button->SetEnabled(false);
  } else {
    button->SetInteractable(!readOnly);
  }
}

// Cells report here after an ordinary click too; the column ignores it unless its wizard is
// running.
void BaseScoreCellView::onWizardStepComplete(int returnValue) { parent->OnWizardStepComplete(returnValue); }

Ref<ScoringRowLabel> BaseScoreCellView::GetLabelCell() const {
  if (!rowLabelTemplate) return nullptr;
  ScoringRowLabel& made = Instantiate(*rowLabelTemplate);
  made.label->SetText(L::LT(rowLabel));
  return made;
}

void PlayerNameCell::Refresh() {
  // Shown literally, so that a < in a player's name is not read as markup.
  playerNameLabel->SetLiteralText(parent->DisplayName());
  meeple->Load(parent->GetPlayerPiece()->boardMeeple);
}

// Passes the popup the named players of the other columns. With columns for Ann, Ben and the
// unnamed player, a click on Ann's passes Ben alone.
void PlayerNameCell::OnClick() {
  if (!allowPlayerSelect || readOnly) return;
  const PlayerPtr current = parent->GetPlayer();
  const PlayerPieceData& piece = *parent->GetPlayerPiece();
  std::vector<ItemID> others;
  for (const auto& player : Data().gameInProgress->playerData) {
    if (player->player != Data().unnamedPlayer && player->player != current) {
      others.push_back(player->player->playerID);
    }
  }
  const Ref<SelectPlayerView> popup = Screen().ShowPopup<SelectPlayerView>(Screen().selectPlayerViewName);
  popup->Init(current, piece.ColorName(), piece.bannerColor, others);
  popup->onPlayerSelected = [column = parent](SelectPlayerView& chosen) {
    if (column) column->SetPlayer(chosen.selectedPlayer);
  };
}

void StatusCell::Refresh() {
  const PlayerStatus status = parent->GetStatus();
  const StatusIcon& icon = Screen().getStatusIcon(status);
  statusIcon->SetText(fmt::format("<icon={}>", icon.icon));
  statusLabel->SetText(L::LT("status." + ToString(status)));
}

void StatusCell::OnClick() {
  if (readOnly) return;
  const Ref<SelectPlayerStatusView> dialog =
      Screen().ShowPopup<SelectPlayerStatusView>(Screen().statusDialogName);
  dialog->Init(parent->GetStatus(), *parent->GetPlayerPiece());
  dialog->onConfirmClose = [cell = Ref(*this)](companions::UIView& shown, int answer) {
    if (!cell) return true;
    if (answer == 0) {
      cell->parent->SetStatus(static_cast<SelectPlayerStatusView&>(shown).selectedStatus);
      // A lost player has nothing more to enter: the artifacts are cleared, and the wizard is told
      // 1, a positive answer, which ends it before the remaining cells.
      if (cell->parent->HasLost()) {
        Log::Info("[StatusCell] Losing:" + ToString(cell->parent->GetStatus()));
        cell->parent->SetArtifacts({});
        cell->onWizardStepComplete(1);
        return true;
      }
    }
    cell->onWizardStepComplete(answer);
    return true;
  };
}

void StatusCell::OnWizardStep() {
  Log::Info("[StatusCell] OnWizardStep!");
  OnClick();
}

// Builds the icons anew: whatever the container holds except the template goes, then the template
// is copied for each recovered artifact that the content still knows.
void ArtifactCell::Refresh() {
  for (const Ref<SceneObject>& icon : artifactCellContainer->Children()) {
    if (icon != artifactIconTemplate) Destroy(icon);
  }
  const std::vector<std::string> recovered = parent->GetArtifacts();
  int shown = 0;
  if (!parent->HasLost()) {
    for (const std::string& key : recovered) {
      const ArtifactData* artifact = Data().Content().FindArtifact(key);
      if (!artifact) {
        Log::Warning("[ArtifactCell] There is no artifact \"" + key + "\" any more, so it has no icon.");
        continue;
      }
      SceneObject& icon = Instantiate(*artifactIconTemplate, artifactCellContainer);
      icon.SetActive(true);
      icon.GetComponentInChildren<theme::PictureView>()->Load(artifact->art);
      ++shown;
    }
  }
  // The prompt goes by the recovered list, not by the icons: a single key that the content no
  // longer has gives no icon, yet the prompt stays hidden because the list is not empty.
  clickLabel->sceneObject().SetActive(canSelect && !readOnly && shown == 0 && recovered.empty());
  // One that cannot be chosen is passed over by the keys.
  if (button) button->SetInteractable(canSelect && !readOnly);
}

void ArtifactCell::OnClick() {
  // The step is reported even though nothing opens, or a wizard that reached this cell would wait
  // here.
  if (!canSelect || readOnly) {
    onWizardStepComplete(0);
    return;
  }
  const Ref<SelectArtifactsView> dialog =
      Screen().ShowPopup<SelectArtifactsView>(Screen().artifactDialogName);
  dialog->Init(parent->GetArtifacts(), parent->GetPlayerPiece()->ColorName(), parent->GetDisabledArtifacts(),
               title, selectionMode);
  dialog->onConfirmClose = [cell = Ref(*this)](companions::UIView& shown, int answer) {
    if (!cell) return true;
    const auto& chosen = static_cast<SelectArtifactsView&>(shown).selectedArtifacts;
    // The limit holds for a confirmation, answer 0. Confirming four shows the message and returns
    // before anything is stored or reported, so the wizard stays at this cell; cancelling with
    // four leaves the old choice in place.
    if (answer == 0 && std::ssize(chosen) > kMostArtifacts) {
      Screen().okDialog({}, "toomany.artifacts.title", "toomany.artifacts.description", "OK");
      return false;
    }
    if (answer == 0) cell->parent->SetArtifacts(chosen);
    cell->onWizardStepComplete(answer);
    return true;
  };
}

void ArtifactCell::OnWizardStep() {
  if (parent->HasLost()) {
    onWizardStepComplete(0);
  } else {
    OnClick();
  }
}

void NumericCell::Refresh() {
  // The label keeps its last number while the player is lost; the row is hidden then, unless the
  // cell's hideWhenLost is off.
  if (!parent->HasLost()) label->SetLiteralText(std::to_string(parent->GetValueFor(dataKey)));
}

void NumericCell::OnClick() {
  if (readOnly) return;
  const PlayerPieceData& piece = *parent->GetPlayerPiece();
  const Ref<NumericStepperInputView> dialog =
      Screen().ShowPopup<NumericStepperInputView>(Screen().keypadDialogName);
  dialog->Init(parent->GetValueFor(dataKey), L::LT(title, piece.ColorName()), piece.bannerColor, sideContent);
  dialog->onConfirmClose = [cell = Ref(*this)](companions::UIView& shown, int answer) {
    if (!cell) return true;
    if (answer == 0) {
      // The label is not touched here: the setter marks the column dirty, and the next refresh
      // shows the new value and total.
      cell->parent->SetValueFor(cell->dataKey, static_cast<NumericStepperInputView&>(shown).selectedValue);
    }
    cell->onWizardStepComplete(answer);
    return true;
  };
}

void NumericCell::OnWizardStep() {
  if (readOnly) {
    onWizardStepComplete(0);
  } else {
    OnClick();
  }
}

void BasePlayerScoreEntryView::Init(bool ro) {
  readOnly = ro;
  for (const Ref<BaseScoreCellView>& cell : scoreCellViews) {
    cell->Init(*this, ro);
    const Ref<SceneObject> row = cell->sceneObject();
    // Init runs again when the sheet reuses the column, so a row that is already listed is not
    // added twice.
    if (cell->hideWhenLost && !Contains(hideWhenLost, row)) hideWhenLost.push_back(row);
  }
  sceneObject().SetActive(true);
  if (startWizardFlow) startWizardFlow->sceneObject().SetActive(!ro);
}

std::string BasePlayerScoreEntryView::DisplayName() const {
  const PlayerPtr player = GetPlayer();
  return !player || player == Data().unnamedPlayer ? GetPlayerPiece()->ColorName() : player->name;
}

// The flag is cleared before the refresh, so several changes in one frame cost one refresh, and a
// MarkDirty from within it stays for the next frame. Without data the flag is cleared too and
// nothing is drawn.
void BasePlayerScoreEntryView::LateUpdate() {
  if (std::exchange(dirty, false) && HasData()) refresh();
}

void BasePlayerScoreEntryView::refresh() {
  // This text is read as markup, so the name is escaped, where PlayerNameCell shows it literally
  // instead.
  wizardScoreLabel->SetText(L::LT("score.player", runtime::EscapeMarkup(DisplayName())));
  showHideLostState();
  for (const Ref<BaseScoreCellView>& cell : scoreCellViews)
    cell->Refresh();
}

void BasePlayerScoreEntryView::showHideLostState() {
  SceneObjectUtil::SetAllActive(showWhenLost, HasLost());
  SceneObjectUtil::SetAllActive(hideWhenLost, !HasLost());
}

void BasePlayerScoreEntryView::onStartWizardClick() {
  inWizardFlow = true;
  // The index of the cell to run next, not of the one that is running.
  wizardIndex = 0;
  // Its button goes for good, so the keys would have no place to come back to but the top of the sheet.
  if (const Ref<ScoreEntryView> sheet = GetComponentInParent<ScoreEntryView>()) sheet->KeysGoOnAfter(*this);
  startWizardFlow->sceneObject().SetActive(false);
  nextWizardStep();
}

void BasePlayerScoreEntryView::nextWizardStep() {
  BaseScoreCellView& cell = *scoreCellViews.at(wizardIndex);
  // Advanced before the step runs, because a step may report back at once and come in here again.
  // The base OnWizardStep does so: cell 0 leads straight on to cell 1. With the increment
  // afterwards, the same cell would run without end.
  ++wizardIndex;
  cell.OnWizardStep();
}

// With four cells, wizardIndex is 4 while the last one runs, so its 0 finds no further cell and
// ends the flow.
void BasePlayerScoreEntryView::OnWizardStepComplete(int returnValue) {
  if (!inWizardFlow) return;
  if (returnValue <= 0 && wizardIndex < std::ssize(scoreCellViews)) {
    nextWizardStep();
  } else {
    inWizardFlow = false;
  }
}

// The column shares the player's data with the game and does not copy it, so edits reach the game
// directly.
void PlayerScoreEntryView::Init(std::shared_ptr<PlayerGameData> d, bool ro) {
  BasePlayerScoreEntryView::Init(ro);
  data = std::move(d);
  MarkDirty();
}

void PlayerScoreEntryView::refresh() {
  // The total is worked out first, as a cell for TotalScore reads the stored number during the
  // base refresh.
  Data().calculateTotalScore(*data);
  BasePlayerScoreEntryView::refresh();
}

void PlayerScoreEntryView::SetStatus(PlayerStatus status) {
  data->status = status;
  // This also frees the artifacts for the other columns, whose GetDisabledArtifacts reads this
  // list.
  if (status == PlayerStatus::Lost) data->artifactsRecovered.clear();
  MarkDirty();
}

// The player must not be null, since its ID is copied to keep the two fields in step.
void PlayerScoreEntryView::SetPlayer(PlayerPtr player) {
  data->player = std::move(player);
  data->playerID = data->player->playerID;
  MarkDirty();
}

void PlayerScoreEntryView::SetArtifacts(std::vector<std::string> keys) {
  data->artifactsRecovered = std::move(keys);
  MarkDirty();
}

std::vector<std::string> PlayerScoreEntryView::GetDisabledArtifacts() const {
  std::vector<std::string> taken = Data().gameInProgress->artifactsSetAside;
  for (const auto& other : Data().gameInProgress->playerData) {
    // Told apart by pointer, so the column's data must be the very object that the game in
    // progress holds. If this player has A, another has B, and C was set aside, the result is C
    // and B.
    if (other == data) continue;
    taken.insert(taken.end(), other->artifactsRecovered.begin(), other->artifactsRecovered.end());
  }
  return taken;
}

int PlayerScoreEntryView::GetValueFor(PlayerValues key) const {
  switch (key) {
    case PlayerValues::Tokens:
      return data->tokenPoints;
    case PlayerValues::Cards:
      return data->cardPoints;
    case PlayerValues::Gold:
      return data->goldPoints;
    case PlayerValues::TotalScore:
      return data->totalScore;
    default:
      return 0;
  }
}

// TotalScore falls to the default: it is worked out in refresh and cannot be entered.
void PlayerScoreEntryView::SetValueFor(PlayerValues key, int value) {
  switch (key) {
    case PlayerValues::Tokens:
      data->tokenPoints = value;
      break;
    case PlayerValues::Cards:
      data->cardPoints = value;
      break;
    case PlayerValues::Gold:
      data->goldPoints = value;
      break;
    default:
      break;
  }
  MarkDirty();
}

void BaseScoreEntryView::Init(bool ro) {
  readOnly = ro;
  if (ro) SceneObjectUtil::SetAllActive(hideOnReadonly, false);
  if (shareButton) shareButton->SetActive(getTweet() && getTweetUrl());
}

// Without a container the flag stays false, so a later call can still make the names.
void BaseScoreEntryView::initLabels(const BasePlayerScoreEntryView& column) {
  if (labelsInitialized || !labelsContainer) return;
  labelsInitialized = true;
  for (const Ref<BaseScoreCellView>& cell : column.scoreCellViews) {
    if (const Ref<ScoringRowLabel> made = cell->GetLabelCell()) {
      made->sceneObject().SetParent(labelsContainer, Keep::LocalPose);
      made->sceneObject().SetActive(true);
    }
  }
}

// DataIsValid shows its own message when something is missing, so nothing more is said here.
void BaseScoreEntryView::validateDataAndConfirm() {
  if (!DataIsValid()) return;
  Screen().confirmDialog(
      [sheet = Ref(*this)](companions::UIView& /*dialog*/, int answer) {
        if (answer == 0 && sheet) sheet->confirmButtonClicked();
        return true;
      },
      "confirm.scoring.title", "confirm.scoring.body", "OK", "Cancel");
}

void BaseScoreEntryView::shareScoreOnTwitter() {
  const std::optional<std::string> text = getTweet();
  const std::optional<std::string> url = getTweetUrl();
  if (!text || !url) return;
  const Ref<companions::Managers> managers = companions::Managers::Get();
  if (managers && managers->twit) managers->twit->ComposeTweetWithScreenshot(*text, *url);
}

void ScoreEntryView::Init(GamePtr gd, bool ro) {
  gameData = std::move(gd);
  BaseScoreEntryView::Init(ro);
  // The columns are made once and kept. They are hidden first, and Init shows those in use again:
  // with two players after a game of four, the third and fourth stay hidden.
  while (std::ssize(playerScoreViews) < kMostPlayers) {
    PlayerScoreEntryView& column = Instantiate(*columnTemplate, playerScoreViewContainer);
    playerScoreViews.emplace_back(column);
  }
  for (const Ref<PlayerScoreEntryView>& column : playerScoreViews)
    column->sceneObject().SetActive(false);
  for (std::size_t index = 0; index < gameData->playerData.size(); ++index) {
    playerScoreViews.at(index)->Init(gameData->playerData[index], readOnly);
    hfi::core::input::LeadDownTo({playerScoreViews.at(index)->startWizardFlow}, {confirmButton});
  }
  initLabels(*playerScoreViews.front());
  if (readOnly) return;
  // The sheet comes in as the question about the end of the game leaves, whose button lies nearest to the way
  // home: the keys start on the first player's name instead, as the pad does.
  const Ref<runtime::Button>& start = playerScoreViews.front()->scoreCellViews.front()->button;
  hfi::core::input::StartKeysAt(sceneObject(), start);
  StartRoutine(keysOffTheWayHomeTo(start));
}

// Looks at the columns after this one that are in use and whose wizard has not been started. With
// three players, starting the second leads to the third's button, or to confirmButton if the
// third's is already gone.
void ScoreEntryView::KeysGoOnAfter(const BasePlayerScoreEntryView& column) {
  const auto shown = [](const Ref<PlayerScoreEntryView>& view) {
    return view->sceneObject().ActiveSelf() && view->startWizardFlow->sceneObject().ActiveSelf();
  };
  const auto at = std::ranges::find(playerScoreViews, &column, [](const auto& view) { return view.Get(); });
  if (at == playerScoreViews.end()) return;
  const auto next = std::find_if(std::next(at), playerScoreViews.end(), shown);
  hfi::core::input::StartKeysAt(sceneObject(),
                                next != playerScoreViews.end() ? (*next)->startWizardFlow : confirmButton);
}

// Stops at the first player with a problem, so two incomplete players are reported one at a time.
// An empty text means that there is no problem.
bool ScoreEntryView::DataIsValid() const {
  for (std::size_t index = 0; index < gameData->playerData.size(); ++index) {
    const PlayerGameData& player = *gameData->playerData[index];
    const std::string problem = Data().dataIsValid(player);
    if (problem.empty()) continue;
    // Once the message is read, the choice that it asks for opens, wherever its cell lies in the sheet.
    Ref<BaseScoreCellView> missing;
    if (index < playerScoreViews.size()) {
      for (const Ref<BaseScoreCellView>& cell : playerScoreViews[index]->scoreCellViews) {
        // An unknown status leads to the status cell; any other problem leads to the artifact
        // cell.
        const bool asked = player.status == PlayerStatus::Unknown
                               ? static_cast<bool>(cell->GetComponent<StatusCell>())
                               : static_cast<bool>(cell->GetComponent<ArtifactCell>());
        if (asked) missing = cell;
      }
    }
    Screen().okDialog(
        [missing](companions::UIView& /*dialog*/, int /*answer*/) {
          if (missing) missing->OnClick();
          return true;
        },
        "more.info.needed", problem, "OK");
    return false;
  }
  return true;
}

}  // namespace barrow
