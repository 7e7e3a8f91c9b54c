/*
 * Turns the numbers typed after a game into a score, saves it, and shows saved games as rows with
 * the highest score first. Initialize must supply the result and the time left before
 * UpdateScoreText can add them in. SaveScore stores the total of the last update and does not add
 * it up again.
 */
#include "companions/framework/scores/score_views.h"

#include <algorithm>

#include "runtime/animation/animator.h"
#include "runtime/core/format.h"
#include "runtime/core/unicode.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/button.h"
#include "runtime/ui/widgets/input_field.h"

namespace companions::scores {
namespace {

constexpr int kSecondsPerPoint = 10;

/// Small enough that a few of them can be added up.
std::optional<short> NumberIn(const runtime::InputField& field) {
  return runtime::ParseWhole<short>(runtime::unicode::Trim(field.Text()));
}

}  // namespace

void EnterScore::Initialize(float seconds, bool gameWon) {
  win = gameWon;
  secondsLeft = static_cast<int>(seconds);
  totalScore = bombPoints = 0;
  for (const Ref<runtime::InputField>& field : {playersField, bombsField, spindlesField}) {
    field->SetText("");
  }
}

void EnterScore::UpdateScoreText() {
  const std::optional<int> bombs = NumberIn(*bombsField);
  const std::optional<int> spindles = NumberIn(*spindlesField);
  // While the bombs field holds no number, its last valid points stay in the total; spindles
  // without a number count as 0.
  bombPoints = bombs.value_or(bombPoints);
  // Each full 10 seconds left give a point: 5 for spindles, 20 for bombs, a win and 95 seconds
  // make 5 + 20 + 10 + 9 = 44.
  totalScore =
      spindles.value_or(0) + bombPoints + (win ? SaveLoad::WIN_POINTS : 0) + secondsLeft / kSecondsPerPoint;
  scoreText->SetText("SCORE: " + std::to_string(totalScore));
  // The number of players is not needed here, since SaveScore takes 1 when that field holds none.
  saveButton->SetInteractable(bombs && spindles);
}

void EnterScore::PickDifficulty(int index) { difficultyButton->SetText(difficulty.at(index)); }

void EnterScore::SaveScore() {
  SaveLoad::Save({.players = NumberIn(*playersField).value_or(1),
                  .win = win,
                  .date = Game::TicksOf(Time::LocalNow()),
                  .score = totalScore,
                  .difficulty = difficultyButton->Text()});
}

void ScoreNode::Init(const Game& game, int index) {
  const Background striped = index % 2 == 0 ? kEvenRow : kOddRow;
  // The top row has a look of its own, so the stripes begin below it: rows 1, 2 and 3 are odd,
  // even and odd.
  GetComponent<runtime::Animator>()->SetInteger("Background", index == 0 ? kFirstRow : striped);
  players->SetText(std::to_string(game.players));
  bombPoints->SetLiteralText(game.difficulty);
  winLose->SetText(game.win ? "Win" : "Lose");
  date->SetText(game.DateText());
  totalScore->SetText(std::to_string(game.score));
}

void RenderScoreList::Render(std::vector<Game> games) {
  uiList->RemoveChildren();
  // A stable sort leaves games with equal scores in the order in which they were passed in.
  std::ranges::stable_sort(games, std::greater(), &Game::score);
  if (scrollbar) {
    // A list exactly as long as the threshold still has no scrollbar.
    scrollbar->SetActive(std::ssize(games) > scrollbarThreshold);
  }
  for (int index = 0; index < std::ssize(games); ++index) {
    uiList->Instantiate<ScoreNode>()->Init(games[index], index);
  }
}

}  // namespace companions::scores
