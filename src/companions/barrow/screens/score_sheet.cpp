#include "companions/barrow/views/score_sheet.h"

#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"
#include "companions/barrow/views/campaign_score_sheet.h"
#include "companions/barrow/views/score_dialogs.h"
#include "input/navigation/advanced_selectable_navigation.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kCellHeight = 52;
constexpr float kColumnWidth = 200;
constexpr float kLabelColumnWidth = 140;
constexpr float kArtifactIconSize = 36;
/// Tall enough for the caption that a campaign's cell puts over a line of icons.
constexpr float kArtifactCellHeight = 70;
constexpr float kCampaignColumnWidth = 820;
constexpr float kCampaignCellWidth = 240;
constexpr float kRatingWidth = 140;
constexpr int kCancelled = 1;

/// The name of a row of the score sheet, level with the row's cells.
SceneObject& BuildRowLabel(SceneObject& parent) {
  const Box row = Box(parent).Row().Named("RowLabel").Height(kCellHeight).Align(Anchor::MiddleRight);
  row.Add<ScoringRowLabel>().label =
      row.Caption().Tinted(Tone::Muted).MaxLines(2).Grow().Align(Anchor::MiddleRight);
  return row.Hidden();
}

/// `caption` is a text key of a caption inside the cell, empty for one that code fills in, or null for none.
template <class Cell>
Cell& MakeCell(Box parent, const char* name, const char* caption) {
  const ButtonWidget button = parent.CardButton().Named(name).MinHeight(kCellHeight).Centered().Gap(2).Pad(6);
  auto& cell = button.Add<Cell>();
  if (caption) cell.rowLabelText = button.Caption(caption).Tinted(Tone::Muted).OneLine();
  cell.button = button;
  button.OnClick(cell, &BaseScoreCellView::OnClick);
  return cell;
}

/// A cell of the score sheet, of the height of every row, whose name stands in the column of names.
template <class Cell>
Cell& AddCell(BasePlayerScoreEntryView& column, Box parent, const char* name, const char* rowLabel) {
  auto& cell = MakeCell<Cell>(parent, name, nullptr);
  Box(cell.sceneObject()).Height(kCellHeight);
  cell.rowLabelTemplate = TemplateComponent<ScoringRowLabel>(BuildRowLabel);
  cell.rowLabel = rowLabel;
  column.scoreCellViews.emplace_back(cell);
  return cell;
}

NumericCell& AddNumber(PlayerScoreEntryView& column, Box parent, const char* name, PlayerValues key,
                       const char* title, const char* rowLabel) {
  auto& cell = AddCell<NumericCell>(column, parent, name, rowLabel);
  cell.dataKey = key;
  cell.title = title;
  cell.label = Box(cell.sceneObject()).Heading(Literal("0"));
  return cell;
}

/// The status, with the icon of the one chosen.
StatusCell& FillStatus(StatusCell& status) {
  const Box statusRow = Box(status.sceneObject()).Row().Centered();
  status.statusIcon = statusRow.Icon("help", 24).Tinted(Tone::Accent);
  status.statusLabel = statusRow.Strong().OneLine();
  status.hideWhenLost = false;
  return status;
}

void FillArtifacts(ArtifactCell& artifacts) {
  const Box artifactRow = Box(artifacts.sceneObject()).Row(4);
  artifacts.artifactCellContainer = artifactRow;
  artifacts.clickLabel = Box(artifacts.sceneObject()).Caption("score.artifacts.tap").Tinted(Tone::Muted);
  artifacts.artifactIconTemplate =
      artifactRow.Picture().Size(kArtifactIconSize, kArtifactIconSize).Named("ArtifactIcon").Hidden();
}

/// Where a lost player's values would be; `height` keeps the rows below level with those of other columns.
void AddLostNote(BasePlayerScoreEntryView& column, Box parent, float height) {
  const Box lostNote = parent.Column().Named("LostNote").MinHeight(height).Centered();
  lostNote.Icon("sentiment_dissatisfied", 40).Tinted(Tone::Bad);
  lostNote.Caption("score.lost").Centered().MaxLines(2);
  column.showWhenLost.emplace_back(lostNote);
}

void AddWizard(BasePlayerScoreEntryView& column, Box parent) {
  column.wizardScoreLabel = parent.Caption().Tinted(Tone::Muted).Centered().OneLine();
  column.startWizardFlow = parent.Secondary("score.wizard")
                               .WithIcon("edit")
                               .Named("Wizard")
                               .OnClick(column, &BasePlayerScoreEntryView::onStartWizardClick);
}

SceneObject& BuildColumn(SceneObject& parent) {
  const Box box =
      Box(parent).Column(kSmallGap).Named("PlayerColumn").Width(kColumnWidth).Align(Anchor::UpperLeft);
  auto& column = box.Add<PlayerScoreEntryView>();

  auto& name = AddCell<PlayerNameCell>(column, box, "Name", "score.row.player");
  const Box nameRow = Box(name.sceneObject()).Row();
  name.meeple = nameRow.Picture().Size(32, 32);
  name.playerNameLabel = nameRow.Strong().OneLine().Grow();
  name.hideWhenLost = false;

  FillStatus(AddCell<StatusCell>(column, box, "Status", "score.row.status"));
  // In place of the three values and the artifacts, and the gaps between them.
  AddLostNote(column, box, 4 * kCellHeight + 3 * kSmallGap);

  const Box values = box.Column(kSmallGap).Named("Values");
  AddNumber(column, values, "Tokens", PlayerValues::Tokens, "score.tokens.title", "score.row.tokens");
  AddNumber(column, values, "Cards", PlayerValues::Cards, "score.cards.title", "score.row.cards");
  AddNumber(column, values, "Gold", PlayerValues::Gold, "score.gold.title", "score.row.gold");
  column.hideWhenLost.emplace_back(values);

  FillArtifacts(AddCell<ArtifactCell>(column, box, "Artifacts", "score.row.artifacts"));

  const Box total = box.Column(2).Named("Total").Height(kCellHeight).Centered();
  auto& totalCell = total.Add<NumericCell>();
  totalCell.dataKey = PlayerValues::TotalScore;
  totalCell.alwaysReadOnly = true;
  totalCell.hideWhenLost = false;
  totalCell.label = total.Title(Literal("0"));
  totalCell.rowLabelTemplate = TemplateComponent<ScoringRowLabel>(BuildRowLabel);
  totalCell.rowLabel = "score.row.total";
  column.scoreCellViews.emplace_back(totalCell);

  AddWizard(column, box);
  // The rating on top is the column's score, and the wizard starts by itself, so its button never shows: the
  // player's name under the cells would stand alone, even under the note that a lost chapter has no score.
  column.wizardScoreLabel->sceneObject().SetActive(false);
  return box.Hidden();
}

SceneObject& BuildCampaignNumber(SceneObject& parent) {
  auto& cell = MakeCell<NumericCell>(Box(parent), "CampaignNumber", "");
  cell.label = Box(cell.sceneObject()).Heading(Literal("0"));
  return cell.sceneObject();
}

SceneObject& BuildCampaignArtifacts(SceneObject& parent) {
  auto& cell = MakeCell<ArtifactCell>(Box(parent), "CampaignArtifacts", "score.row.artifacts");
  cell.title = "campaign.sheet.artifact";
  cell.selectionMode = ArtifactCell::SelectionMode::Single;
  Box(cell.sceneObject()).MinHeight(kArtifactCellHeight);
  FillArtifacts(cell);
  return cell.sceneObject();
}

SceneObject& BuildCampaignColumn(SceneObject& parent) {
  const Box box = Box(parent).Column(kSmallGap).Named("CampaignColumn").Width(kCampaignColumnWidth);
  auto& column = box.Add<CampaignPlayerScoreEntryView>();
  column.numericCellTemplate = TemplateComponent<NumericCell>(BuildCampaignNumber);
  column.artifactCellTemplate = TemplateComponent<ArtifactCell>(BuildCampaignArtifacts);

  // The player, how it ended and the rating on top; below them what the chapter asks for.
  const Box top = box.Row(kSmallGap);
  const Box nameRow = top.CardRow().Named("Name").MinHeight(kCellHeight + 24).Grow();
  auto& name = nameRow.Add<PlayerNameCell>();
  name.meeple = nameRow.Picture().Size(40, 40);
  name.playerNameLabel = nameRow.Heading().OneLine().Grow();
  name.allowPlayerSelect = false;
  name.hideWhenLost = false;
  column.scoreCellViews.emplace_back(name);
  auto& status = MakeCell<StatusCell>(top, "Status", "score.row.status");
  column.scoreCellViews.emplace_back(status);
  Box(FillStatus(status).sceneObject()).Width(kCampaignCellWidth).MinHeight(kCellHeight + 24);

  const Box rating = top.Card().Named("Rating").Width(kRatingWidth).Centered().Gap(2).Pad(6);
  rating.Caption("campaign.sheet.rating").Tinted(Tone::Muted);
  auto& ratingCell = rating.Add<NumericCell>();
  ratingCell.dataKey = PlayerValues::Rating;
  ratingCell.alwaysReadOnly = true;
  ratingCell.label = rating.Title(Literal("0"));
  column.ratingCell = ratingCell;

  AddLostNote(column, box, 3 * kCellHeight);
  column.cellContainer = box.Grid({kCampaignCellWidth, kCellHeight + 24}, kSmallGap).Named("Criteria");

  AddWizard(column, box);
  // The rating on top is the column's score, and the wizard starts by itself, so its button never shows: the
  // player's name under the cells would stand alone, even under the note that a lost chapter has no score.
  column.wizardScoreLabel->sceneObject().SetActive(false);
  return box.Hidden();
}

/// A choice of a dialog on its button, which hands its presses to the dialog.
template <class Control>
Control& AddControl(const ButtonWidget& button) {
  auto& control = button.Add<Control>();
  control.button = button;
  button.OnClick(control, [](DataInputControl& pressed) { pressed.controller->OnControlClicked(pressed); });
  return control;
}

}  // namespace

SceneObject& BuildScoreSheet(SceneObject& parent) {
  const Box column = StepColumn(parent, "ScoreSheet");
  auto& sheet = column.Add<ScoreEntryView>();
  // A game of the history lies below the roster's own heading, with no room kept for the home button.
  sheet.hideOnReadonly.emplace_back(column.Object().Children().front());
  sheet.hideOnReadonly.emplace_back(column.Title("score.title").Centered());
  // The columns line up at the top, and the names of the rows stand before them.
  const Box scroll = column.Scroll().Grow().Content().Row(kGap).Align(Anchor::UpperCenter);
  sheet.playerScoreViewContainer = scroll;
  sheet.labelsContainer = scroll.Column(kSmallGap).Named("RowLabels").Width(kLabelColumnWidth);
  sheet.columnTemplate = TemplateComponent<PlayerScoreEntryView>(BuildColumn);
  const Box buttons = column.Row().Centered();
  sheet.hideOnReadonly.emplace_back(buttons);
  sheet.confirmButton = buttons.Primary("score.confirm")
                            .Named("ConfirmScores")
                            .OnClick(sheet, &BaseScoreEntryView::validateDataAndConfirm);
  return column;
}

SceneObject& BuildCampaignScoreSheet(SceneObject& parent) {
  const Box column = StepColumn(parent, "CampaignScoreSheet");
  auto& sheet = column.Add<CampaignScoreEntryView>();
  sheet.chapterLabel = column.Title().Centered().OneLine();
  column.Caption("campaign.sheet.note").Tinted(Tone::Muted).Centered().MaxLines(2);
  sheet.playerScoreViewContainer = column.Scroll().Grow().Content().Row(kGap).Centered();
  sheet.rowTemplate = TemplateComponent<CampaignPlayerScoreEntryView>(BuildCampaignColumn);
  const Box buttons = column.Row().Centered();
  sheet.hideOnReadonly.emplace_back(buttons);
  sheet.shareButton = buttons.IconButton("share")
                          .Named("ShareScore")
                          .OnClick(sheet, &BaseScoreEntryView::shareScoreOnTwitter);
  buttons.Primary("campaign.sheet.confirm")
      .Named("ConfirmScores")
      .OnClick(sheet, &BaseScoreEntryView::validateDataAndConfirm);
  return column;
}

SceneObject& BuildStatusDialog(SceneObject& parent) {
  auto [dialog, body] = companions::View<SelectPlayerStatusView>(parent, Popup({}, kWidePopup));
  dialog.banner = body.Shape(Tone::Accent, 6).Height(8);
  dialog.titleLabel = body.TitleLabel();
  const Box choices = body.Grid({180, 72}, kSmallGap);
  using enum PlayerStatus;
  hfi::core::input::Selectables buttons;
  for (const PlayerStatus status : {Escaped, Surfaced, Captured, Lost}) {
    const ButtonWidget choice = choices.CardButton().Named("Status" + ToString(status)).Pad(kGap).Centered();
    choice.Strong(Key("status." + ToString(status)));
    choice.Caption(Key("status." + ToString(status) + ".note")).Tinted(Tone::Muted).MaxLines(2);
    auto& control = AddControl<PlayerStatusControl>(choice);
    control.status = status;
    dialog.controls.emplace_back(control);
    buttons.emplace_back(choice);
  }
  const ButtonWidget cancel = body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
  hfi::core::input::LeadDownTo(buttons, {cancel});
  return body.Root();
}

SceneObject& BuildArtifactDialog(SceneObject& parent) {
  auto [dialog, body] = companions::View<SelectArtifactsView>(parent, Popup({}, kWidePopup));
  dialog.titleLabel = body.TitleLabel();
  const Box grid = body.Grid({150, 150}, kSmallGap);
  dialog.controlContainer = grid;
  const ButtonWidget control = grid.CardButton().Named("Artifact").Pad(kSmallGap).Centered().Hidden();
  control.Picture().Size(88, 88);
  control.Caption().Centered().MaxLines(2);
  auto& template_ = AddControl<SelectArtifactControl>(control);
  template_.anim = control.Animated();
  control.ChosenWhen(SelectArtifactControl::kActiveParam);
  dialog.controlTemplate = template_;
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
  dialog.doneButton = body.Buttons()
                          .Primary("select.artifacts.done")
                          .Named("ArtifactsDone")
                          .OnClick(dialog, &ConfirmDialog::closeModal, 0);
  return body.Root();
}

SceneObject& BuildKeypadDialog(SceneObject& parent) {
  auto [dialog, body] = companions::View<NumericStepperInputView>(parent, Popup({}));
  dialog.banner = body.Shape(Tone::Accent, 6).Height(8);
  dialog.titleLabel = body.TitleLabel();
  const Box readout = body.Row().Centered();
  dialog.sideContentContainer = readout.Icon("calculate", 40).Tinted(Tone::Accent).Named("SideContent");
  dialog.textReadout = readout.Display(Literal("0")).Named("Readout");
  const ButtonWidget clear =
      readout.IconButton("backspace").Named("Clear").OnClick(dialog, &NumericStepperInputView::OnDelete);
  dialog.clearButton = clear.Object();
  const Box keys = body.Grid({88, 52}, kSmallGap);
  hfi::core::input::Selectables digits;
  for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    digits.push_back(keys.Secondary(Literal(std::to_string(digit)))
                         .Named("Key" + std::to_string(digit))
                         .OnClick(dialog, &NumericStepperInputView::OnInput, digit));
  }
  const ButtonWidget cancel = body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
  const ButtonWidget done = body.Buttons()
                                .Primary("keypad.done")
                                .Named("KeypadDone")
                                .OnClick(dialog, &ConfirmDialog::closeModal, 0);
  hfi::core::input::LeadDownTo(digits, {done, cancel});
  // Clear stands beside the number, above the middle of the top row, where a search straight up from most of
  // the row's keys finds nothing.
  hfi::core::input::LeadUpTo(digits, {clear});
  // On the digits, not on Clear, which comes first but whose press would drop the number shown.
  body.StartAt(digits.front());
  return body.Root();
}

}  // namespace barrow
