/*
 * Drives the screens on which one category of one row is entered, turning field text, toggles or a
 * marked grid into the integers that the prompt resolves with. A screen's initialize runs the
 * shared base step first, then in edit mode puts the stored values back on show. Number and
 * partner fields are parsed again when confirmed, while the tombstones, mining and aces screens
 * keep their state in members as the player acts. Results leave through resolveWith, and
 * ApplyCategory of the score sheet writes them into the row. The aces screen also keeps the
 * prompt's aceCounts in step with its marks.
 */
#include "companions/tamarind/scoring/categories.h"

#include <algorithm>

#include "companions/framework/prompts/companion_behaviours.h"
#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/toggle.h"

namespace tamarind {
namespace {

using companions::ShowKey, companions::ShowLiteral;

const runtime::ParameterId kShow("Show");

// Fills the field without a notification, so that showing a stored value does not count as typing.
void SetNumber(const Ref<runtime::InputField>& field, int value) {
  if (field) field->SetTextWithoutNotify(std::to_string(value));
}

}  // namespace

// Blanks around the number are trimmed first; what remains must be a number as a whole, so "12 a"
// gives nothing rather than 12.
std::optional<int> ParseScore(std::string_view text) {
  return runtime::ParseWhole<int>(runtime::unicode::Trim(text));
}

// Overrides call this before their own work. The name is filled in even where its object is
// hidden; without a name label there is nothing to do.
void TMDScoringCategoryPromptBehaviour::initialize() {
  const Ref<TMDScoringCategoryPrompt> shown = Prompt();
  if (!playerNameText) return;
  playerNameText->sceneObject().SetActive(!shown->IsCampaign && !shown->IsStandalone);
  if (shown->PromptData()) {
    if (const auto name = shown->PromptData()->TryGetOne<BasicName>())
      playerNameText->SetLiteralText(name->Name());
  }
}

// A prompt takes one result: a second press, after it has resolved, is dropped here.
void TMDScoringCategoryPromptBehaviour::resolveWith(std::vector<int> values) {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(std::move(values));
}

void TMDNumberScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (Prompt()->IsEditMode) SetNumber(input, storedValue(Prompt()->PlayerScore));
}

// Applies the same test as Update, because the text may have changed since the button was last
// set. A refused number leaves the prompt open.
void TMDNumberScorePromptBehaviour::Event_Resolve() {
  if (!input) return;
  const std::optional<int> typed = ParseScore(input->Text());
  if (typed && accepts(*typed)) resolveWith({toScore(*typed)});
}

void TMDNumberScorePromptBehaviour::Update() {
  if (!input || !confirmButton) return;
  const std::optional<int> typed = ParseScore(input->Text());
  confirmButton->SetInteractable(typed && accepts(*typed));
}

// Gives back the count that was typed: a stored -3 is shown as 3. INT32_MIN has no positive
// counterpart in 32 bits, so it is answered with the largest int instead of overflowing in abs.
int TMDHorseshoesScorePromptBehaviour::storedValue(const PlayerScore& row) const {
  return row.horseshoes == INT32_MIN ? INT32_MAX : std::abs(row.horseshoes);
}

// Negates the count, so 3 horseshoes are stored as -3. The special case keeps the negation defined
// for every int, although accepts already turns negative input away.
int TMDHorseshoesScorePromptBehaviour::toScore(int typed) const {
  return typed == INT32_MIN ? INT32_MAX : -typed;
}

void TMDTombstonesScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (Prompt()->IsEditMode) {
    // The points are taken from the row and not recomputed from the field, since halving can
    // round: a stored 2147483647 shows as 1073741823 tombstones and still keeps its points.
    points = Prompt()->PlayerScore.tombstones;
    SetNumber(input, points / 2);
  }
  showPoints();
}

void TMDTombstonesScorePromptBehaviour::Event_Changed(const std::string& text) {
  if (const std::optional<int> typed = ParseScore(text); typed && *typed >= 0) {
    // Doubled in 64 bits before the clamp: 7 gives 14, while 1500000000 would give 3000000000 and
    // is held at 2147483647.
    points = static_cast<int>(std::min<std::int64_t>(2LL * *typed, INT32_MAX));
  } else if (runtime::unicode::Trim(text).empty()) {
    // A field that was emptied counts no tombstones; only a slip of the keys, a count below nothing among
    // them, keeps the last points.
    points = 0;
  }
  showPoints();
}

void TMDTombstonesScorePromptBehaviour::showPoints() {
  ShowKey(pointsText, "TMD.tombstonesscore.prompt.score", points);
}

// Resolves with the points last shown, without reading the field again, so text that does not
// parse cannot block confirming.
void TMDTombstonesScorePromptBehaviour::Event_Resolve() { resolveWith({points}); }

void TMDMiningScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (!Prompt()->IsEditMode) return;
  const std::array<std::pair<int, Ref<runtime::Toggle>>, 5> toggles{
      {{0, ZeroToggle}, {2, TwoToggle}, {5, FiveToggle}, {10, TenToggle}, {15, FifteenToggle}}};
  for (const auto& [value, toggle] : toggles) {
    // At most one value matches, as the five differ. Without a match selected stays empty.
    if (value != Prompt()->PlayerScore.mining || !toggle) continue;
    // The toggle shown on is the choice, so that confirming untouched keeps the score.
    toggle->SetIsOnWithoutNotify(true);
    selected = value;
  }
}

void TMDMiningScorePromptBehaviour::Event_ToggleSelected(int value) { selected = value; }

// With no toggle chosen the score is 0, the same as choosing ZeroToggle.
void TMDMiningScorePromptBehaviour::Event_Resolve() { resolveWith({selected.value_or(0)}); }

void TMDPartnersScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (!Prompt()->IsEditMode) return;
  SetNumber(firstInput, Prompt()->PlayerScore.firstPartner);
  SetNumber(secondInput, Prompt()->PlayerScore.secondPartner);
}

// Resolves with two values in field order. ApplyCategory relies on that order for firstPartner and
// secondPartner, and does the summing itself. Negative numbers are accepted.
void TMDPartnersScorePromptBehaviour::Event_Resolve() {
  if (!firstInput || !secondInput) return;
  const std::optional<int> first = ParseScore(firstInput->Text());
  const std::optional<int> second = ParseScore(secondInput->Text());
  if (first && second) resolveWith({*first, *second});
}

void TMDPartnersScorePromptBehaviour::Update() {
  if (!firstInput || !secondInput || !confirmButton) return;
  confirmButton->SetInteractable(ParseScore(firstInput->Text()) && ParseScore(secondInput->Text()));
}

// Steps, not a rate: 0 to 2 aces give 0, 3 give 6, 4 to 6 give 12, and 7 or more give 18.
int TMDAcesScorePromptBehaviour::RowScore(int aces) {
  if (aces >= 7) return 18;
  if (aces >= 4) return 12;
  return aces == 3 ? 6 : 0;
}

int TMDAcesScorePromptBehaviour::ColumnScore(int rowsMarked) {
  if (rowsMarked >= 4) return 12;
  return rowsMarked == 3 ? 6 : 0;
}

// Works from counts alone, taking marks to fill a row from the left, so a row reaches a column
// when its count is above the column's index. For counts 3, 4, 0, 7 the rows give 6 + 12 + 0 + 18
// = 36; the first three columns have three marks each and give 18, the other two have two and one
// and give 0, so the total is 54.
int TMDAcesScorePromptBehaviour::TotalFor(const std::vector<int>& aceCounts) {
  int total = 0;
  for (const int aces : aceCounts)
    total += RowScore(aces);
  for (int column = 0; column < kScoredColumns; ++column) {
    total += ColumnScore(
        static_cast<int>(std::ranges::count_if(aceCounts, [&](int aces) { return aces > column; })));
  }
  return total;
}

int TMDAcesScorePromptBehaviour::Total() const {
  int total = 0;
  for (const int score : rowScores)
    total += score;
  for (const int score : columnScores)
    total += score;
  return total;
}

int TMDAcesScorePromptBehaviour::marksInRow(int row) const {
  const AceRow& cells = acesGrid.at(static_cast<std::size_t>(row));
  return static_cast<int>(
      std::ranges::count_if(cells.columns, [](const Ref<SceneObject>& mark) { return mark->ActiveSelf(); }));
}

// Recomputes the scores of one row and one column from the active marks, so the marks must be
// switched before the call. The total comes last because it sums the cached scores.
void TMDAcesScorePromptBehaviour::updateCell(int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  rowScores.at(r) = RowScore(marksInRow(row));
  // At 0 the old text is left in place and the animator's flag is turned off instead.
  if (r < rowScoreTexts.size() && rowScores[r] > 0)
    rowScoreTexts[r]->SetLiteralText(std::to_string(rowScores[r]));
  if (r < rowScoreAnimators.size()) rowScoreAnimators[r]->SetBool(kShow, rowScores[r] > 0);
  // Marks in the columns from kScoredColumns on count for their row alone; columnScores has no
  // slot for them.
  if (column < kScoredColumns) {
    const auto c = static_cast<std::size_t>(column);
    const int marked = static_cast<int>(std::ranges::count_if(acesGrid, [&](const AceRow& cells) {
      return c < cells.columns.size() && cells.columns[c]->ActiveSelf();
    }));
    columnScores.at(c) = ColumnScore(marked);
    if (c < columnScoreTexts.size() && columnScores[c] > 0)
      columnScoreTexts[c]->SetLiteralText(std::to_string(columnScores[c]));
    if (c < columnScoreAnimators.size()) columnScoreAnimators[c]->SetBool(kShow, columnScores[c] > 0);
  }
  ShowLiteral(totalScoreText, std::to_string(Total()));
}

// Marks fill from the left and only the last one has its button active. With two marks, the third
// mark and its button go on, the second button goes off and the count becomes 3. A full row is
// left unchanged.
void TMDAcesScorePromptBehaviour::Event_AddAce(int row) {
  AceRow& cells = acesGrid.at(static_cast<std::size_t>(row));
  const auto free =
      std::ranges::find_if(cells.columns, [](const Ref<SceneObject>& mark) { return !mark->ActiveSelf(); });
  if (free == cells.columns.end()) return;
  const auto column = static_cast<std::size_t>(free - cells.columns.begin());
  cells.columns[column]->SetActive(true);
  cells.buttons[column]->SetActive(true);
  if (column > 0) cells.buttons[column - 1]->SetActive(false);
  ++Prompt()->PlayerScore.aceCounts.at(static_cast<std::size_t>(row));
  updateCell(row, static_cast<int>(column));
}

void TMDAcesScorePromptBehaviour::Event_RemoveAce(int row) {
  AceRow& cells = acesGrid.at(static_cast<std::size_t>(row));
  const int marks = marksInRow(row);
  if (marks == 0) return;
  // The number of marks gives the last one's index only because a row has no gaps, which
  // Event_AddAce and initialize maintain.
  const auto column = static_cast<std::size_t>(marks - 1);
  cells.buttons[column]->SetActive(false);
  cells.columns[column]->SetActive(false);
  --Prompt()->PlayerScore.aceCounts.at(static_cast<std::size_t>(row));
  if (column > 0) cells.buttons[column - 1]->SetActive(true);
  updateCell(row, static_cast<int>(column));
}

// Clears the marks and cached scores but not aceCounts; callers zero those themselves, or marks
// and counts would disagree.
void TMDAcesScorePromptBehaviour::reset() {
  for (const AceRow& cells : acesGrid) {
    SceneObjectUtil::SetAllActive(cells.columns, false);
    SceneObjectUtil::SetAllActive(cells.buttons, false);
  }
  for (const auto& text : rowScoreTexts)
    text->SetLiteralText("");
  for (const auto& text : columnScoreTexts)
    text->SetLiteralText("");
  for (const auto& animator : rowScoreAnimators)
    animator->SetBool(kShow, false);
  for (const auto& animator : columnScoreAnimators)
    animator->SetBool(kShow, false);
  rowScores = {};
  columnScores = {};
  ShowLiteral(totalScoreText, "0");
  setControls();
}

void TMDAcesScorePromptBehaviour::setControls() {
  const Ref<TMDScoringCategoryPrompt> shown = Prompt();
  if (submitButton) submitButton->SetActive(!shown->IsStandalone);
  if (backButton) backButton->SetActive(shown->IsStandalone);
  if (background) background->SetActive(shown->IsStandalone);
  if (playerNameText) playerNameText->sceneObject().SetActive(!shown->IsCampaign && !shown->IsStandalone);
}

void TMDAcesScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  std::vector<int>& counts = Prompt()->PlayerScore.aceCounts;
  // Later code indexes one count per grid row, so the grid may not have more than kRows rows.
  counts.resize(kRows, 0);
  if (!Prompt()->IsEditMode) {
    // A fresh grid, so the counts start again too and agree with what is marked.
    std::ranges::fill(counts, 0);
    reset();
    return;
  }
  for (int row = 0; row < std::ssize(acesGrid); ++row) {
    AceRow& cells = acesGrid[static_cast<std::size_t>(row)];
    // A count outside the grid is clamped and written back, so that later additions and removals
    // start from what is marked.
    const int aces =
        std::clamp(counts[static_cast<std::size_t>(row)], 0, static_cast<int>(cells.columns.size()));
    counts[static_cast<std::size_t>(row)] = aces;
    for (int column = 0; column < std::ssize(cells.columns); ++column) {
      // With 3 aces the marks at 0, 1 and 2 are on, and the button at 2 alone.
      cells.buttons[static_cast<std::size_t>(column)]->SetActive(aces == column + 1);
      cells.columns[static_cast<std::size_t>(column)]->SetActive(column < aces);
    }
  }
  // A second pass, since a column's score counts marks in every row and is right only once all
  // rows are set.
  for (int row = 0; row < std::ssize(acesGrid); ++row) {
    for (int column = 0; column < kColumns; ++column)
      updateCell(row, column);
  }
  ShowLiteral(totalScoreText, std::to_string(Total()));
  setControls();
}

void TMDAcesScorePromptBehaviour::Event_Clear() {
  std::ranges::fill(Prompt()->PlayerScore.aceCounts, 0);
  reset();
}

// Only the total is the result; the counts were updated in the prompt's PlayerScore with each
// mark.
void TMDAcesScorePromptBehaviour::Event_Resolve() { resolveWith({Total()}); }

}  // namespace tamarind
