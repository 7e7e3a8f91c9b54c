/*
 * Shows the session's ranked board and the friends' places as rows, with the player's own row
 * coloured. Show waits for ShowAndUpdateLeaderboards, keeps its results, builds the rows and opens
 * the dialog, and only then scrolls to the player.
 */
#include "online/leaderboards/leaderboard_dialog.h"

#include "engine/scene/hierarchy.h"
#include "online/account/login_form.h"
#include "online/challenges/challenge_dialog.h"
#include "online/leaderboards/bramble_leaderboard.h"
#include "runtime/core/format.h"
#include "runtime/ui/label.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace qiv::leaderboards {
namespace {

constexpr int kRowsInView = 7;
constexpr float kScrollPerRow = 0.166F;

}  // namespace

void LeaderboardEntry::SetUpLeaderBoardEntry(int rank, const std::string& name, double elo, bool highlight) {
  Rank->SetText(std::to_string(rank));
  Name->SetLiteralText(name);
  Elo->SetText(runtime::ToText(elo));
  isHighlighted = highlight;
  showHighlight();
}

// Only ever applies the highlight and never restores a colour. That is enough because fill creates
// new rows each time instead of reusing old ones.
void LeaderboardEntry::showHighlight() {
  if (!isHighlighted) return;
  for (const auto& label : {Rank, Name, Elo}) {
    label->SetColor(highlightColor);
  }
}

Routine LeaderboardDialogRenderer::Show() {
  const auto boards = Make<ShowAndUpdateLeaderboards>();
  co_yield boards;
  friends = boards->friendRankings;
  rankings = boards->rankings;
  rankingIndex = boards->rankingIndex;
  fill(rankingsList, rankings, boards->accountID);
  fill(friendsList, friends, boards->accountID);
  co_yield DialogRenderer::Show();
  // Only now have the rows been laid out.
  ChangingTab();
}

void LeaderboardDialogRenderer::fill(const Ref<SceneObject>& list, const Rankings& entries,
                                     const AccountID& player) const {
  SceneObjectUtil::DestroyAllChildren(list);
  for (const LeaderBoardEntry& entry : entries) {
    Instantiate(*rowTemplate, list)
        .SetUpLeaderBoardEntry(entry.rank, entry.username.value_or(""), entry.score,
                               entry.accountID == player);
  }
}

// Position 1 is the start of the list and 0 its end. Indexes up to 7, and -1, stay at 1; index 11
// is 4 rows beyond, giving 1 - 4 * 0.166 = 0.336; from 14 on the result would be negative and is
// held at 0.
void LeaderboardDialogRenderer::ChangingTab() {
  const auto rowsOutOfView = static_cast<float>(std::max(rankingIndex - kRowsInView, 0));
  rankingsScrollRect->SetVerticalNormalizedPosition(std::max(1 - rowsOutOfView * kScrollPerRow, 0.0F));
}

void RankingsMenu::GoToChallenges() {
  CommandUtil::Execute(Make<challenges::ShowAndUpdateChallengeDialog>(/*endOfGame=*/false));
}

void RankingsMenu::GoToBramble() {
  Goto<src::menus::LoginForm>().ThenContinueTo<BrambleLeaderboardDialogRenderer>();
}

}  // namespace qiv::leaderboards
