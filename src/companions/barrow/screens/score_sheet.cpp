#include "companions/barrow/views/score_sheet.h"

#include "companions/barrow/screens/look.h"
#include "companions/barrow/screens/views.h"

namespace barrow {
namespace {

using namespace theme;

constexpr float kCellHeight = 52;
constexpr float kColumnWidth = 200;
constexpr int kCancelled = 1;

template <class Cell>
Cell& AddCell(PlayerScoreEntryView& column, Box parent, const char* name, const char* rowLabel = nullptr) {
  const ButtonWidget button = parent.CardButton().Named(name).MinHeight(kCellHeight).Centered().Gap(2).Pad(6);
  if (rowLabel) button.Caption(rowLabel).Tinted(Tone::Muted).OneLine();
  auto& cell = button.Add<Cell>();
  cell.button = button;
  button.OnClick(cell, &BaseScoreCellView::OnClick);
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

SceneObject& BuildColumn(SceneObject& parent) {
  const Box box =
      Box(parent).Column(kSmallGap).Named("PlayerColumn").Width(kColumnWidth).Align(Anchor::UpperLeft);
  auto& column = box.Add<PlayerScoreEntryView>();

  auto& name = AddCell<PlayerNameCell>(column, box, "Name");
  const Box nameRow = Box(name.sceneObject()).Row();
  name.meeple = nameRow.Picture().Size(32, 32);
  name.playerNameLabel = nameRow.Strong().OneLine().Grow();
  name.hideWhenLost = false;

  auto& status = AddCell<StatusCell>(column, box, "Status", "score.row.status");
  const Box statusRow = Box(status.sceneObject()).Row().Centered();
  status.statusIcon = statusRow.Icon("help", 24).Tinted(Tone::Accent);
  status.statusLabel = statusRow.Strong().OneLine();
  status.hideWhenLost = false;

  const Box lostNote = box.Column().Named("LostNote").MinHeight(3 * kCellHeight).Centered();
  lostNote.Icon("sentiment_dissatisfied", 40).Tinted(Tone::Bad);
  lostNote.Caption("score.lost").Centered().MaxLines(2);
  column.showWhenLost.emplace_back(lostNote);

  const Box values = box.Column(kSmallGap).Named("Values");
  AddNumber(column, values, "Tokens", PlayerValues::Tokens, "score.tokens.title", "score.row.tokens");
  AddNumber(column, values, "Cards", PlayerValues::Cards, "score.cards.title", "score.row.cards");
  AddNumber(column, values, "Gold", PlayerValues::Gold, "score.gold.title", "score.row.gold");
  column.hideWhenLost.emplace_back(values);

  auto& artifacts = AddCell<ArtifactCell>(column, box, "Artifacts", "score.row.artifacts");
  const Box artifactRow = Box(artifacts.sceneObject()).Row(4);
  artifacts.artifactCellContainer = artifactRow;
  artifacts.clickLabel = Box(artifacts.sceneObject()).Caption("score.artifacts.tap").Tinted(Tone::Muted);
  artifacts.artifactIconTemplate = artifactRow.Picture().Size(36, 36).Named("ArtifactIcon").Hidden();

  const Box total = box.Column(2).Named("Total").MinHeight(kCellHeight).Centered();
  total.Caption("score.row.total").Tinted(Tone::Muted);
  auto& totalCell = total.Add<NumericCell>();
  totalCell.dataKey = PlayerValues::TotalScore;
  totalCell.alwaysReadOnly = true;
  totalCell.hideWhenLost = false;
  totalCell.label = total.Title(Literal("0"));
  column.scoreCellViews.emplace_back(totalCell);

  column.wizardScoreLabel = box.Caption().Tinted(Tone::Muted).OneLine();
  column.startWizardFlow = box.Secondary("score.wizard")
                               .WithIcon("edit")
                               .Named("Wizard")
                               .OnClick(column, &PlayerScoreEntryView::onStartWizardClick);
  return box.Hidden();
}

}  // namespace

SceneObject& BuildScoreSheet(SceneObject& parent) {
  const Box column = StepColumn(parent, "ScoreSheet");
  auto& sheet = column.Add<ScoreEntryView>();
  column.Title("score.title").Centered();
  const Box scroll = column.Scroll().Grow().Content().Row(kGap).Centered();
  sheet.playerScoreViewContainer = scroll;
  sheet.columnTemplate = TemplateComponent<PlayerScoreEntryView>(BuildColumn);
  const Box buttons = column.Row().Centered();
  sheet.hideOnReadonly.emplace_back(buttons);
  buttons.Primary("score.confirm")
      .Named("ConfirmScores")
      .OnClick(sheet, &ScoreEntryView::validateDataAndConfirm);
  return column;
}

SceneObject& BuildStatusDialog(SceneObject& parent) {
  auto [dialog, body] = companions::View<SelectPlayerStatusView>(parent, Popup({}, kWidePopup));
  dialog.banner = body.Shape(Tone::Accent, 6).Height(8);
  dialog.titleLabel = body.TitleLabel();
  const Box choices = body.Grid({180, 72}, kSmallGap);
  using enum PlayerStatus;
  for (const PlayerStatus status : {Escaped, Surfaced, Captured, Lost}) {
    const int index = static_cast<int>(dialog.statuses.size());
    const ButtonWidget choice = choices.CardButton().Named("Status" + ToString(status)).Pad(kGap).Centered();
    choice.Strong(Key("status." + ToString(status)));
    choice.Caption(Key("status." + ToString(status) + ".note")).Tinted(Tone::Muted).MaxLines(2);
    choice.OnClick(dialog, &DataInputDialog::OnControlClicked, index);
    dialog.controls.emplace_back(choice);
    dialog.statuses.push_back(status);
  }
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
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
  dialog.controlTemplate = control;
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
  body.Buttons()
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
  dialog.textReadout = readout.Display(Literal("0")).Named("Readout");
  dialog.clearButton =
      readout.IconButton("backspace").Named("Clear").OnClick(dialog, &NumericStepperInputView::OnDelete);
  const Box keys = body.Grid({88, 52}, kSmallGap);
  for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    keys.Secondary(Literal(std::to_string(digit)))
        .Named("Key" + std::to_string(digit))
        .OnClick(dialog, &NumericStepperInputView::OnInput, digit);
  }
  body.CancelButton().OnClick(dialog, &ConfirmDialog::closeModal, kCancelled);
  body.Buttons().Primary("keypad.done").Named("KeypadDone").OnClick(dialog, &ConfirmDialog::closeModal, 0);
  return body.Root();
}

}  // namespace barrow
