/*
 * Shows the scoreboard service's rankings for one product and for all of them, and a toast for
 * earned points. Show builds two boards of three pages each, runs the six requests together and
 * gives up if a top or friends page failed. Otherwise rankingsOf joins the top rows with those
 * around the player, and fill turns each list into row objects before the dialog itself appears.
 */
#include "online/leaderboards/bramble_leaderboard.h"

#include "engine/scene/hierarchy.h"
#include "foundation/commands/composites.h"
#include "foundation/text/l.h"
#include "online/games/signed_in_account.h"
#include "online/menus/game_select_menu.h"
#include "platform/vocabulary.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "shell/dialogs/confirm_dialogs.h"
#include "shell/status/spinner.h"
#include "storage/settings/prefs.h"

namespace qiv::leaderboards {
namespace {

using namespace platformCore::scoreboard;
using namespace src::menus;

// Collects the IDs through their text form; one that does not parse as a Guid is dropped. Without
// a platform token the result holds friends only.
std::vector<AccountID> FriendsAndPlayer() {
  std::vector<AccountID> ids;
  const auto add = [&ids](const std::string& text) {
    if (const auto id = runtime::Guid::TryParse(text)) {
      ids.emplace_back(*id);
    }
  };
  for (const RosterEntry& entry : Finder::FindOrThrow<PlatformProvider>().Friends().All()) {
    add(runtime::ToText(entry.AccountID()));
  }
  if (const auto& token = PlatformProvider::Token()) {
    add(runtime::ToText(token->AccountID()));
  }
  return ids;
}

// Copies the rows of a page. scoresFetched has to come first, because it also guards the
// dereference of Scoreboard(); a failed or blank page gives an empty list.
std::vector<ScoreboardEntry> ScoresOf(const FetchScoreboard& page) {
  return BrambleLeaderboardDialogRenderer::scoresFetched(page) ? page.Scoreboard()->scores
                                                               : std::vector<ScoreboardEntry>();
}

}  // namespace

Routine BrambleLeaderboardDialogRenderer::Show() {
  // Makes the count even so that it splits into equal halves: 7 becomes 8, 10 stays. A second Show
  // changes nothing more.
  relativeRankCount += relativeRankCount % 2;
  const Board overall = requestBoard(/*global=*/true);
  const Board product = requestBoard(/*global=*/false);
  co_yield WithSpinner(
      hfi::core::commands::Parallel({overall.top, overall.friends, product.top, product.friends,
                                     overall.aroundPlayer, product.aroundPlayer}),
      QivSpinner::Type::Blocking);
  // The pages around the player are left out of this check. If one of them fails, ScoresOf yields
  // no rows for it and the rankings end with the top list.
  for (const Page& page : {overall.top, overall.friends, product.top, product.friends}) {
    if (page->Status().Failed()) {
      Goto<ErrorDialog>()
          .WithMessage(L::LT("dialogmessages.leaderboard.failure"),
                       L::LT("dialogmessages.leaderboard.failed.title"))
          .ThenContinueTo<GameSelectMenu>();
      co_return;
    }
  }

  Scores overallRankings = rankingsOf(overall);
  for (ScoreboardEntry& entry : overallRankings) {
    entry.screenname = sanitizedUsername(entry.screenname);
  }
  fill(rankingsList, rankingsOf(product));
  fill(friendsList, ScoresOf(*product.friends));
  fill(overallrankingsList, overallRankings);
  fill(overallfriendsList, ScoresOf(*overall.friends));
  co_yield DialogRenderer::Show();
}

BrambleLeaderboardDialogRenderer::Board BrambleLeaderboardDialogRenderer::requestBoard(bool global) const {
  const auto fetch = [&](ScoreboardQuery query) {
    query.global = global;
    query.product = global ? "" : client;
    return Make<FetchScoreboard>(Prefs().PlatformScoreboardURL.Get(), std::move(query));
  };
  return {.top = fetch({.number = topRankCount}),
          .friends = fetch({.number = topRankCount, .friends = FriendsAndPlayer()}),
          .aroundPlayer = fetch({.number = relativeRankCount, .relative = online::SignedInAccountID()})};
}

// Rows around the player may overlap the top list, so only ranks beyond topRankCount are appended:
// with 20, rows ranked 18 to 27 add 21 to 27.
BrambleLeaderboardDialogRenderer::Scores BrambleLeaderboardDialogRenderer::rankingsOf(
    const Board& board) const {
  Scores scores = ScoresOf(*board.top);
  std::ranges::copy_if(ScoresOf(*board.aroundPlayer), std::back_inserter(scores),
                       [this](const ScoreboardEntry& entry) { return entry.rank > topRankCount; });
  // Equal scores share a rank.
  for (std::size_t row = 1; row < scores.size(); ++row) {
    // Works downwards, so a tie of any length takes its first row's rank: scores 50, 40, 40, 40
    // ranked 1 to 4 become 1, 2, 2, 2. It must follow the filter above, which needs the ranks as
    // they were delivered.
    if (scores[row].score == scores[row - 1].score) {
      scores[row].rank = scores[row - 1].rank;
    }
  }
  return scores;
}

// A missing list is skipped. Old rows go first, so that showing the dialog again does not add to
// them.
void BrambleLeaderboardDialogRenderer::fill(const Ref<SceneObject>& list, const Scores& scores) const {
  if (!list) return;
  SceneObjectUtil::DestroyAllChildren(list);
  for (const ScoreboardEntry& entry : scores) {
    Instantiate(*rowTemplate, list)
        .SetUpLeaderBoardEntry(entry.rank, entry.screenname, entry.score, /*highlight=*/false);
  }
}

bool BrambleLeaderboardDialogRenderer::scoresFetched(const FetchScoreboard& fetchRequest) {
  return fetchRequest.Status().Succeeded() && fetchRequest.Scoreboard() &&
         !fetchRequest.Scoreboard()->scores.empty();
}

std::string BrambleLeaderboardDialogRenderer::sanitizedUsername(const std::string& accountName) {
  return hfi::core::platform::util::PlatformUtil::StripFriendCode(accountName);
}

void BramblePointsToastRenderer::Toast(int earned, const std::string& description) {
  points->SetText(std::to_string(earned));
  message->SetText(description);
  // Set before the trigger, so that the animation it starts already finds whether there is a
  // description.
  animator->SetBool("Description", !description.empty());
  animator->SetTrigger("Achievement");
}

}  // namespace qiv::leaderboards
