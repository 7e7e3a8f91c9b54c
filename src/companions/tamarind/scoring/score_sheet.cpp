#include "companions/tamarind/scoring/score_sheet.h"

#include <algorithm>
#include <charconv>

#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "engine/scene/hierarchy.h"
#include "runtime/animation/animator.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"
#include "runtime/ui/widgets/toggle.h"

namespace tamarind {
namespace {

const runtime::ParameterId kShow("Show");

void SetNumber(const Ref<runtime::InputField>& field, int value) {
  if (field) field->SetTextWithoutNotify(std::to_string(value));
}

}  // namespace

std::optional<int> ParseScore(std::string_view text) {
  const std::string trimmed(runtime::unicode::Trim(text));
  int value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

void ApplyCategory(PlayerScore& row, TMDScoringCategories category, const std::vector<int>& result) {
  const int first = result.empty() ? 0 : result[0];
  switch (category) {
    case TMDScoringCategories::EndOfYear4:
      row.endOfYear4Score = first;
      break;
    case TMDScoringCategories::Horseshoes:
      row.horseshoes = first;
      break;
    case TMDScoringCategories::Buildings:
      row.buildings = first;
      break;
    case TMDScoringCategories::Tombstones:
      row.tombstones = first;
      break;
    case TMDScoringCategories::Aces:
      row.acesTotal = first;
      break;
    case TMDScoringCategories::Mining:
      row.mining = first;
      break;
    case TMDScoringCategories::Partners: {
      row.firstPartner = first;
      row.secondPartner = result.size() > 1 ? result[1] : 0;
      std::int64_t sum = 0;
      for (const int value : result)
        sum += value;
      row.partnerTotal = static_cast<int>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
      break;
    }
  }
  row.totalScore = row.SumOfCategories();
}

void TMDScoreEntryPromptBehaviour::initialize() {
  screenController = Finder::FindOrThrow<TMDScreenController>();
  const bool isCampaign = Prompt()->IsCampaign;
  const std::vector<PlayerScore>& rows = Scores().PlayerScores();
  for (const CategoryButtons& buttons : scoringCategoryButtons) {
    const bool completed =
        std::ranges::any_of(rows, [&](const PlayerScore& row) { return row.ValueOf(buttons.category) != 0; });
    if (completed) completedScoringCategories.push_back(buttons.category);
    if (buttons.enterButton) buttons.enterButton->SetActive(!isCampaign && !completed);
    if (buttons.editButton) buttons.editButton->SetActive(completed);
  }
  for (std::size_t index = 0; index < playerScoreEntries.size(); ++index) {
    if (index < rows.size()) {
      playerScoreEntries[index]->Init(rows[index], isCampaign, completedScoringCategories);
    } else {
      playerScoreEntries[index]->Disable();
    }
  }
  if (backButton) backButton->SetActive(!isCampaign);
  if (isCampaign) {
    std::vector<TMDScoringCategories> all;
    for (int category = 0; category < kCategoryCount; ++category)
      all.push_back(TMDScoringCategories(category));
    scoreCategoryForAllPlayersCommand =
        StartRoutine(scoreCategoryForAllPlayers(all.front(), false, 0, 0, all));
  }
}

void TMDScoreEntryPromptBehaviour::Update() { updateForwardButton(); }

void TMDScoreEntryPromptBehaviour::updateForwardButton() {
  if (forwardButton) forwardButton->SetInteractable(std::ssize(completedScoringCategories) == kCategoryCount);
}

void TMDScoreEntryPromptBehaviour::Event_ScoreCategory(TMDScoringCategories category, bool isEditMode) {
  if (scoreCategoryForAllPlayersCommand.IsRunning()) return;
  const int lastRow = static_cast<int>(Scores().PlayerScores().size()) - 1;
  scoreCategoryForAllPlayersCommand =
      StartRoutine(scoreCategoryForAllPlayers(category, isEditMode, 0, lastRow, {category}));
}

Routine TMDScoreEntryPromptBehaviour::scoreCategoryForAllPlayers(
    TMDScoringCategories /*category*/, bool isEditMode, int firstRow, int lastRow,
    std::vector<TMDScoringCategories> categories) {
  for (const TMDScoringCategories each : categories) {
    for (int row = firstRow; row <= lastRow; ++row) {
      co_yield StepThrough(showScoringCategoryPrompt(each, row, isEditMode));
    }
  }
}

std::string TMDScoreEntryPromptBehaviour::displayedName(int row) const {
  const auto index = static_cast<std::size_t>(row);
  if (index < playerScoreEntries.size() && playerScoreEntries[index]->nameText) {
    return playerScoreEntries[index]->nameText->Text();
  }
  return Scores().PlayerScores().at(index).playerName;
}

Routine TMDScoreEntryPromptBehaviour::showScoringCategoryPrompt(TMDScoringCategories category, int row,
                                                                bool isEditMode) {
  std::vector<PlayerScore>& rows = Scores().PlayerScores();
  if (row < 0 || row >= std::ssize(rows)) co_return;
  const auto index = static_cast<std::size_t>(row);
  const auto prompt = std::make_shared<TMDScoringCategoryPrompt>(
      rows[index], isEditMode, Prompt()->IsCampaign, false,
      DataComposition::Create(std::make_shared<BasicName>(displayedName(row))),
      Flavors{CategoryName(category)});
  co_yield Display(screenController->PopupScope(), prompt);
  if (!prompt->Resolved()) co_return;
  PlayerScore& score = Scores().PlayerScores().at(index);
  ApplyCategory(score, category, prompt->Result());
  if (index < playerScoreEntries.size()) {
    const Ref<TMDPlayerScoreEntry>& entry = playerScoreEntries[index];
    if (const Ref<runtime::Label> text = entry->TextOf(category))
      text->SetLiteralText(std::to_string(score.ValueOf(category)));
    if (entry->totalScoreText) entry->totalScoreText->SetLiteralText(std::to_string(score.totalScore));
  }
  markCompleted(category);
}

void TMDScoreEntryPromptBehaviour::markCompleted(TMDScoringCategories category) {
  if (std::ranges::find(completedScoringCategories, category) == completedScoringCategories.end()) {
    completedScoringCategories.push_back(category);
  }
  // At once, not at the next frame's update: the keys and the pad, which lose the Enter hidden below, take
  // Finish only while it is live.
  updateForwardButton();
  for (const CategoryButtons& buttons : scoringCategoryButtons) {
    if (buttons.category != category) continue;
    if (buttons.enterButton) buttons.enterButton->SetActive(false);
    if (buttons.editButton) buttons.editButton->SetActive(true);
  }
}

void TMDScoreEntryPromptBehaviour::Event_AddPlayer(int playerIndex) {
  if (addPlayersCommand.IsRunning()) return;
  addPlayersCommand = StartRoutine(addPlayers(playerIndex));
}

Routine TMDScoreEntryPromptBehaviour::addPlayers(int playerIndex) {
  const int rowCount = static_cast<int>(Scores().PlayerScores().size());
  for (int row = playerIndex; row < rowCount; ++row) {
    std::vector<std::string> shown;
    for (int each = 0; each < rowCount; ++each)
      shown.push_back(displayedName(each));
    Compositions players;
    for (const TMDPlayerModel& player : Scores().GetAllPlayers()) {
      if (std::ranges::find(shown, player.playerName) == shown.end()) {
        players.push_back(DataComposition::Create(std::make_shared<BasicName>(player.playerName)));
      }
    }
    const auto prompt = std::make_shared<TMDPlayerSelectPrompt>(row, players);
    co_yield Display(screenController->PopupScope(), prompt);
    if (!prompt->Resolved() || !prompt->Result() || prompt->Result()->empty()) continue;
    const std::string& name = *prompt->Result();
    const auto index = static_cast<std::size_t>(row);
    Scores().PlayerScores().at(index).playerName = name;
    if (index < playerScoreEntries.size() && playerScoreEntries[index]->nameText) {
      playerScoreEntries[index]->nameText->SetLiteralText(name);
    }
  }
}

void TMDScoreEntryPromptBehaviour::Event_Forward() {
  if (showTiebreakerPromptCommand.IsRunning()) return;
  showTiebreakerPromptCommand = StartRoutine(showTiebreaker());
}

Routine TMDScoreEntryPromptBehaviour::showTiebreaker() {
  std::vector<PlayerScore>& rows = Scores().PlayerScores();
  if (!rows.empty()) {
    const int best = std::ranges::max(rows, {}, &PlayerScore::totalScore).totalScore;
    std::vector<std::size_t> tied;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      if (rows[index].totalScore == best) tied.push_back(index);
    }
    if (tied.size() == 1) {
      rows[tied.front()].winner = true;
    } else {
      std::vector<PlayerScore> tiedRows;
      for (const std::size_t index : tied)
        tiedRows.push_back(rows[index]);
      const auto prompt = std::make_shared<TMDTiebreakerPrompt>(tiedRows);
      co_yield Display(screenController->PopupScope(), prompt);
      if (!prompt->Resolved()) co_return;
      std::vector<PlayerScore>& live = Scores().PlayerScores();
      if (prompt->Result() < 0) {
        for (const std::size_t index : tied)
          live.at(index).winner = true;
      } else if (std::cmp_less(prompt->Result(), tied.size())) {
        live.at(tied[static_cast<std::size_t>(prompt->Result())]).winner = true;
      }
    }
  }
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(ScoreEntryResult::Forward);
}

void TMDScoreEntryPromptBehaviour::Event_Back() {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(ScoreEntryResult::Back);
}

void TMDScoringCategoryPromptBehaviour::initialize() {
  const Ref<TMDScoringCategoryPrompt> shown = Prompt();
  if (!playerNameText) return;
  playerNameText->sceneObject().SetActive(!shown->IsCampaign && !shown->IsStandalone);
  if (shown->PromptData()) {
    if (const auto name = shown->PromptData()->TryGetOne<BasicName>())
      playerNameText->SetLiteralText(name->Name());
  }
}

void TMDScoringCategoryPromptBehaviour::resolveWith(std::vector<int> values) {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(std::move(values));
}

void TMDNumberScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (Prompt()->IsEditMode) SetNumber(input, storedValue(Prompt()->Score));
}

void TMDNumberScorePromptBehaviour::Event_Resolve() {
  if (!input) return;
  const std::optional<int> typed = ParseScore(input->Text());
  if (typed && accepts(*typed)) resolveWith({toScore(*typed)});
}

int TMDHorseshoesScorePromptBehaviour::storedValue(const PlayerScore& row) const {
  return row.horseshoes == INT32_MIN ? INT32_MAX : std::abs(row.horseshoes);
}

int TMDHorseshoesScorePromptBehaviour::toScore(int typed) const {
  return typed == INT32_MIN ? INT32_MAX : -typed;
}

void TMDTombstonesScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (Prompt()->IsEditMode) {
    points = Prompt()->Score.tombstones;
    SetNumber(input, points / 2);
  }
  showPoints();
}

void TMDTombstonesScorePromptBehaviour::Event_Changed(const std::string& text) {
  if (const std::optional<int> typed = ParseScore(text)) {
    points = static_cast<int>(std::clamp<std::int64_t>(2LL * *typed, INT32_MIN, INT32_MAX));
  } else if (runtime::unicode::Trim(text).empty()) {
    // A field that was emptied counts no tombstones; only a slip of the keys keeps the last points.
    points = 0;
  }
  showPoints();
}

void TMDTombstonesScorePromptBehaviour::showPoints() {
  if (pointsText) pointsText->SetText(L::LT("TMD.tombstonesscore.prompt.score", points));
}

void TMDTombstonesScorePromptBehaviour::Event_Resolve() { resolveWith({points}); }

void TMDMiningScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (!Prompt()->IsEditMode) return;
  const std::array<std::pair<int, Ref<runtime::Toggle>>, 5> toggles{
      {{0, ZeroToggle}, {2, TwoToggle}, {5, FiveToggle}, {10, TenToggle}, {15, FifteenToggle}}};
  for (const auto& [value, toggle] : toggles) {
    if (value != Prompt()->Score.mining || !toggle) continue;
    // The toggle shown on is the choice, so that confirming untouched keeps the score.
    toggle->SetIsOnWithoutNotify(true);
    selected = value;
  }
}

void TMDMiningScorePromptBehaviour::Event_ToggleSelected(int value) { selected = value; }

void TMDMiningScorePromptBehaviour::Event_Resolve() { resolveWith({selected.value_or(0)}); }

void TMDPartnersScorePromptBehaviour::initialize() {
  TMDScoringCategoryPromptBehaviour::initialize();
  if (!Prompt()->IsEditMode) return;
  SetNumber(firstInput, Prompt()->Score.firstPartner);
  SetNumber(secondInput, Prompt()->Score.secondPartner);
}

void TMDPartnersScorePromptBehaviour::Event_Resolve() {
  if (!firstInput || !secondInput) return;
  const std::optional<int> first = ParseScore(firstInput->Text());
  const std::optional<int> second = ParseScore(secondInput->Text());
  if (first && second) resolveWith({*first, *second});
}

int TMDAcesScorePromptBehaviour::RowScore(int aces) {
  if (aces >= 7) return 18;
  if (aces >= 4) return 12;
  return aces == 3 ? 6 : 0;
}

int TMDAcesScorePromptBehaviour::ColumnScore(int rowsMarked) {
  if (rowsMarked >= 4) return 12;
  return rowsMarked == 3 ? 6 : 0;
}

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

void TMDAcesScorePromptBehaviour::updateCell(int row, int column) {
  const auto r = static_cast<std::size_t>(row);
  rowScores.at(r) = RowScore(marksInRow(row));
  if (r < rowScoreTexts.size() && rowScores[r] > 0)
    rowScoreTexts[r]->SetLiteralText(std::to_string(rowScores[r]));
  if (r < rowScoreAnimators.size()) rowScoreAnimators[r]->SetBool(kShow, rowScores[r] > 0);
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
  if (totalScoreText) totalScoreText->SetLiteralText(std::to_string(Total()));
}

void TMDAcesScorePromptBehaviour::Event_AddAce(int row) {
  AceRow& cells = acesGrid.at(static_cast<std::size_t>(row));
  const auto free =
      std::ranges::find_if(cells.columns, [](const Ref<SceneObject>& mark) { return !mark->ActiveSelf(); });
  if (free == cells.columns.end()) return;
  const auto column = static_cast<std::size_t>(free - cells.columns.begin());
  cells.columns[column]->SetActive(true);
  cells.buttons[column]->SetActive(true);
  if (column > 0) cells.buttons[column - 1]->SetActive(false);
  ++Prompt()->Score.aceCounts.at(static_cast<std::size_t>(row));
  updateCell(row, static_cast<int>(column));
}

void TMDAcesScorePromptBehaviour::Event_RemoveAce(int row) {
  AceRow& cells = acesGrid.at(static_cast<std::size_t>(row));
  const int marks = marksInRow(row);
  if (marks == 0) return;
  const auto column = static_cast<std::size_t>(marks - 1);
  cells.buttons[column]->SetActive(false);
  cells.columns[column]->SetActive(false);
  --Prompt()->Score.aceCounts.at(static_cast<std::size_t>(row));
  if (column > 0) cells.buttons[column - 1]->SetActive(true);
  updateCell(row, static_cast<int>(column));
}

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
  if (totalScoreText) totalScoreText->SetLiteralText("0");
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
  std::vector<int>& counts = Prompt()->Score.aceCounts;
  counts.resize(kRows, 0);
  if (!Prompt()->IsEditMode) {
    // A fresh grid, so the counts start again too and agree with what is marked.
    std::ranges::fill(counts, 0);
    reset();
    return;
  }
  for (int row = 0; row < std::ssize(acesGrid); ++row) {
    AceRow& cells = acesGrid[static_cast<std::size_t>(row)];
    const int aces =
        std::clamp(counts[static_cast<std::size_t>(row)], 0, static_cast<int>(cells.columns.size()));
    counts[static_cast<std::size_t>(row)] = aces;
    for (int column = 0; column < std::ssize(cells.columns); ++column) {
      cells.buttons[static_cast<std::size_t>(column)]->SetActive(aces == column + 1);
      cells.columns[static_cast<std::size_t>(column)]->SetActive(column < aces);
    }
  }
  for (int row = 0; row < std::ssize(acesGrid); ++row) {
    for (int column = 0; column < kColumns; ++column)
      updateCell(row, column);
  }
  if (totalScoreText) totalScoreText->SetLiteralText(std::to_string(Total()));
  setControls();
}

void TMDAcesScorePromptBehaviour::Event_Clear() {
  std::ranges::fill(Prompt()->Score.aceCounts, 0);
  reset();
}

void TMDAcesScorePromptBehaviour::Event_Resolve() { resolveWith({Total()}); }

void TMDTiebreakerPromptBehaviour::initialize() {
  const std::vector<PlayerScore>& tied = Prompt()->PlayerScores;
  for (std::size_t index = 0; index < playerControls.size(); ++index) {
    const Ref<SceneObject> control = playerControls[index]->sceneObject().Parent();
    const bool shown = index < tied.size();
    if (control) control->SetActive(shown);
    if (shown) playerControls[index]->SetLiteralText(tied[index].playerName);
  }
  if (bodyText && !tied.empty()) bodyText->SetText(L::LT("TMD.tiebreaker.body", tied.front().totalScore));
}

void TMDTiebreakerPromptBehaviour::Event_Resolve(int value) {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(value);
}

}  // namespace tamarind
