/*
 * Runs the score sheet: it opens category screens row by row, writes their results into the
 * controller's rows, and ends with the choice of a winner. A result passes through ApplyCategory,
 * then to the row's labels, the list of completed categories and the saved progress. The rows in
 * the score controller are the shared state, used by the scoring, naming and tiebreak routines
 * alike. A campaign sheet asks for its open categories by itself, while other sheets wait for a
 * press. The tiebreaker screen at the end shows the tied rows and returns an index among them.
 */
#include "companions/tamarind/scoring/score_sheet.h"

#include <algorithm>

#include "companions/tamarind/campaign/campaign_data_controller.h"
#include "companions/tamarind/game/screen_controller.h"
#include "companions/tamarind/game/tmd_data_controller.h"
#include "engine/scene/hierarchy.h"
#include "foundation/util/list_util.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"

namespace tamarind {

using Utils::ListUtil::Contains;

// Expects the values as they are to be stored, horseshoes already negative. An empty result counts
// as 0. Partners of 30 and 25 set both fields and a partnerTotal of 55.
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
    case TMDScoringCategories::Partners:
      row.firstPartner = first;
      row.secondPartner = result.size() > 1 ? result[1] : 0;
      row.partnerTotal = ClampedSum(result);
      break;
  }
  // Summed afresh from the row and not adjusted by a difference, so entering a category again
  // replaces its old share instead of adding to it.
  row.totalScore = row.SumOfCategories();
}

void TMDScoreEntryPromptBehaviour::initialize() {
  scoreController = Scores();
  screenController = Screen();
  const bool isCampaign = Prompt()->IsCampaign;
  const std::vector<PlayerScore>& rows = scoreController->PlayerScores();
  for (const CategoryButtons& buttons : scoringCategoryButtons) {
    // On opening, a category counts as completed when at least one row holds a value other than 0
    // for it.
    const bool completed =
        std::ranges::any_of(rows, [&](const PlayerScore& row) { return row.ValueOf(buttons.category) != 0; });
    // The list must hold a category once at most, because updateForwardButton compares its length
    // with kCategoryCount.
    if (completed) completedScoringCategories.push_back(buttons.category);
    if (buttons.enterButton) buttons.enterButton->SetActive(!isCampaign && !completed);
    if (buttons.editButton) buttons.editButton->SetActive(completed);
  }
  // Entries and rows are paired by index; entries beyond the last row are disabled.
  for (std::size_t index = 0; index < playerScoreEntries.size(); ++index) {
    if (index < rows.size()) {
      playerScoreEntries[index]->Init(rows[index], isCampaign, completedScoringCategories);
    } else {
      playerScoreEntries[index]->Disable();
    }
  }
  if (backButton) backButton->SetActive(!isCampaign);
  if (isCampaign) {
    // A sheet that was left halfway asks only for what it has not taken yet.
    std::vector<TMDScoringCategories> remaining;
    for (int category = 0; category < kCategoryCount; ++category) {
      if (std::ranges::find(completedScoringCategories, TMDScoringCategories(category)) ==
          completedScoringCategories.end()) {
        remaining.push_back(TMDScoringCategories(category));
      }
    }
    if (!remaining.empty()) {
      // Both row bounds are 0: a campaign sheet scores the first row alone, going through the
      // remaining categories in enum order.
      scoreCategoryForAllPlayersCommand =
          StartRoutine(scoreCategoryForAllPlayers(remaining.front(), false, 0, 0, remaining));
    }
  }
}

void TMDScoreEntryPromptBehaviour::Update() { updateForwardButton(); }

void TMDScoreEntryPromptBehaviour::updateForwardButton() {
  if (forwardButton) forwardButton->SetInteractable(std::ssize(completedScoringCategories) == kCategoryCount);
}

// Goes through all rows for one category. A press while a round is running is ignored, so two
// rounds cannot open prompts over each other. Without rows lastRow is -1 and the loop does not
// run.
void TMDScoreEntryPromptBehaviour::Event_ScoreCategory(TMDScoringCategories category, bool isEditMode) {
  if (scoreCategoryForAllPlayersCommand.IsRunning()) return;
  const int lastRow = static_cast<int>(scoreController->PlayerScores().size()) - 1;
  scoreCategoryForAllPlayersCommand =
      StartRoutine(scoreCategoryForAllPlayers(category, isEditMode, 0, lastRow, {category}));
}

// The bounds are inclusive, and the rows are the inner loop: a category is finished for them
// before the next one starts. The list is taken by value so that it lives in the coroutine while
// prompts are open.
Routine TMDScoreEntryPromptBehaviour::scoreCategoryForAllPlayers(
    TMDScoringCategories /*category*/, bool isEditMode, int firstRow, int lastRow,
    std::vector<TMDScoringCategories> categories) {
  for (const TMDScoringCategories each : categories) {
    for (int row = firstRow; row <= lastRow; ++row) {
      co_yield StepThrough(ShowScoringCategoryPrompt(each, row, isEditMode));
    }
  }
}

// The label's text comes first, so a caller sees the name that the player sees; the stored name
// serves where there is no entry or label. In that case a row out of range throws.
std::string TMDScoreEntryPromptBehaviour::displayedName(int row) const {
  const auto index = static_cast<std::size_t>(row);
  if (index < playerScoreEntries.size() && playerScoreEntries[index]->nameText) {
    return playerScoreEntries[index]->nameText->Text();
  }
  return scoreController->PlayerScores().at(index).playerName;
}

Routine TMDScoreEntryPromptBehaviour::ShowScoringCategoryPrompt(TMDScoringCategories category, int row,
                                                                bool isEditMode) {
  std::vector<PlayerScore>& rows = scoreController->PlayerScores();
  if (row < 0 || row >= std::ssize(rows)) co_return;
  const auto index = static_cast<std::size_t>(row);
  const auto prompt = std::make_shared<TMDScoringCategoryPrompt>(
      rows[index], isEditMode, Prompt()->IsCampaign, false,
      DataComposition::Create(std::make_shared<BasicName>(displayedName(row))),
      Flavors{CategoryName(category)});
  co_yield Display(screenController->PopupScope(), prompt);
  // Closed without a result: the row, the labels and the saved progress stay as they were.
  if (!prompt->Resolved()) co_return;
  // Looked up again after the wait rather than held across it, as a reference into the vector
  // would dangle if the rows were rebuilt meanwhile.
  PlayerScore& score = scoreController->PlayerScores().at(index);
  // Must come before the labels and the save below, which read the new value and total from the
  // row.
  ApplyCategory(score, category, prompt->Result());
  if (index < playerScoreEntries.size()) {
    const Ref<TMDPlayerScoreEntry>& entry = playerScoreEntries[index];
    if (const Ref<runtime::Label> text = entry->TextOf(category))
      text->SetLiteralText(std::to_string(score.ValueOf(category)));
    if (entry->totalScoreText) entry->totalScoreText->SetLiteralText(std::to_string(score.totalScore));
  }
  markCompleted(category);
  keepGameInProgress();
}

void TMDScoreEntryPromptBehaviour::markCompleted(TMDScoringCategories category) {
  // Called after each resolved prompt, so later rows and edits find the category already listed;
  // adding it again would upset the count behind the forward button.
  if (!Contains(completedScoringCategories, category)) {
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

// Each score and name is kept as it is entered, where an app that is closed or stopped before the way on
// would lose them otherwise: a standalone game in the score log, to be continued from the landing, and a
// campaign's row in its campaign file, which is no game of the log's. A full disk keeps the entries before
// and lets the sheet go on.
void TMDScoreEntryPromptBehaviour::keepGameInProgress() {
  if (!Prompt()->IsCampaign) {
    runtime::RunLogged([this] { scoreController->PersistGameInProgress(); }, this);
    return;
  }
  const std::vector<PlayerScore>& rows = scoreController->PlayerScores();
  if (rows.empty()) return;
  TMDCampaignDataController& campaign = Campaign();
  // The first row is the one that a campaign sheet scores, as the bounds in initialize show.
  campaign.scoreInProgress = rows.front();
  runtime::RunLogged([&campaign] { campaign.PersistGameInProgress(); }, this);
}

void TMDScoreEntryPromptBehaviour::Event_AddPlayer(int playerIndex) {
  if (addPlayersCommand.IsRunning()) return;
  addPlayersCommand = StartRoutine(addPlayers(playerIndex));
}

// Asks for names from the pressed row down to the last: with four rows, pressing index 1 asks for
// rows 1, 2 and 3. Closing a prompt or giving an empty name skips that row and goes on.
Routine TMDScoreEntryPromptBehaviour::addPlayers(int playerIndex) {
  const int rowCount = static_cast<int>(scoreController->PlayerScores().size());
  for (int row = playerIndex; row < rowCount; ++row) {
    // Collected anew on each turn, because the name just chosen must drop out of the next list.
    // Names on the sheet are left out of the offer, the current row's own included.
    std::vector<std::string> shown;
    for (int each = 0; each < rowCount; ++each)
      shown.push_back(displayedName(each));
    Compositions players;
    for (const TMDPlayerModel& player : scoreController->GetAllPlayers()) {
      if (!Contains(shown, player.playerName)) {
        players.push_back(DataComposition::Create(std::make_shared<BasicName>(player.playerName)));
      }
    }
    const auto prompt = std::make_shared<TMDPlayerSelectPrompt>(row, players);
    co_yield Display(screenController->PopupScope(), prompt);
    if (!prompt->Resolved() || !prompt->Result() || prompt->Result()->empty()) continue;
    const std::string& name = *prompt->Result();
    const auto index = static_cast<std::size_t>(row);
    scoreController->PlayerScores().at(index).playerName = name;
    if (index < playerScoreEntries.size() && playerScoreEntries[index]->nameText) {
      // The label has to follow the row, since displayedName reads the label when the next list is
      // built.
      playerScoreEntries[index]->nameText->SetLiteralText(name);
    }
    keepGameInProgress();
  }
}

void TMDScoreEntryPromptBehaviour::Event_Forward() {
  if (showTiebreakerPromptCommand.IsRunning()) return;
  showTiebreakerPromptCommand = StartRoutine(showTiebreaker());
}

Routine TMDScoreEntryPromptBehaviour::showTiebreaker() {
  std::vector<PlayerScore>& rows = scoreController->PlayerScores();
  // The maximum of an empty range is undefined, so a sheet without rows goes straight to the
  // resolve below.
  if (!rows.empty()) {
    const int best = std::ranges::max(rows, {}, &PlayerScore::totalScore).totalScore;
    std::vector<std::size_t> tied;
    for (std::size_t index = 0; index < rows.size(); ++index) {
      // Holds indices into the rows. Totals of 54, 61 and 61 give a best of 61 and tied indices 1
      // and 2.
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
      // Leaving the tiebreaker without an answer names no winner and keeps the score sheet open.
      if (!prompt->Resolved()) co_return;
      std::vector<PlayerScore>& live = scoreController->PlayerScores();
      // A negative answer makes all tied rows winners. Any other is a position among the tied
      // rows, not a row number: with tied indices 1 and 2, an answer of 0 means row 1.
      if (prompt->Result() < 0) {
        for (const std::size_t index : tied)
          live.at(index).winner = true;
      } else if (std::cmp_less(prompt->Result(), tied.size())) {
        live.at(tied[static_cast<std::size_t>(prompt->Result())]).winner = true;
      }
    }
  }
  // Checked after the wait, as Event_Back may have resolved the sheet in the meantime.
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(ScoreEntryResult::Forward);
}

void TMDScoreEntryPromptBehaviour::Event_Back() {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(ScoreEntryResult::Back);
}

void TMDTiebreakerPromptBehaviour::initialize() {
  const std::vector<PlayerScore>& tied = Prompt()->PlayerScores;
  // Control and tied row share an index, the one that showTiebreaker maps back to a row of the
  // sheet. The label's parent is switched, so the whole control disappears when there are fewer
  // tied players.
  for (std::size_t index = 0; index < playerControls.size(); ++index) {
    const Ref<SceneObject> control = playerControls[index]->sceneObject().Parent();
    const bool shown = index < tied.size();
    if (control) control->SetActive(shown);
    if (shown) playerControls[index]->SetLiteralText(tied[index].playerName);
  }
  // The rows are tied, so the first one's total stands for all of them.
  if (bodyText && !tied.empty()) bodyText->SetText(L::LT("TMD.tiebreaker.body", tied.front().totalScore));
}

void TMDTiebreakerPromptBehaviour::Event_Resolve(int value) {
  if (Prompt() && !Prompt()->Resolved()) Prompt()->Resolve(value);
}

}  // namespace tamarind
