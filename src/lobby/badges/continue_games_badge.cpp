/*
 * Polls for the player's reconnectable online games and shows how many wait for a move. Enabling
 * or refreshing a badge restarts its own routine, and each answer goes through SetContinueCount
 * into counts that all badges share. A badge redraws only itself, so another one picks up new
 * counts when its own loop comes round.
 */
#include "lobby/badges/continue_games_badge.h"

#include <algorithm>

#include "lobby/vocabulary.h"
#include "online/games/game_requests.h"
#include "platform/vocabulary.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"

namespace boardgames {
namespace {

constexpr int kNoCount = -1;
constexpr double kSignInCheckSeconds = 0.5;
constexpr double kPollSeconds = 5;

struct Counts {
  // Below zero means that no answer is known; a total of 0 is an answer and counts as updated.
  int totalGames = kNoCount;
  int myGames = 0;
};

}  // namespace

bool ContinueGamesBadge::BadgeUpdated() { return Static<Counts>().totalGames >= 0; }

bool ContinueGamesBadge::HasGames() { return BadgeUpdated() && Static<Counts>().myGames > 0; }

void ContinueGamesBadge::OnEnable() {
  if (!Model()) {
    SetModel(hfi::core::account::AccountProvider::Find());
  }
  VersionedView::OnEnable();
  dirtyUpdate();
}

void ContinueGamesBadge::Refresh() {
  ClearRoutine();
  if (IsActiveAndEnabled()) {
    gamesBadgeRoutine = StartRoutine(doGamesBadgeUpdate());
  }
}

void ContinueGamesBadge::SetContinueCount(int myTurn, int total) {
  Static<Counts>() = {.totalGames = total, .myGames = myTurn};
  if (ContinueCountBacker && ContinueCount) {
    ContinueCount->SetText(std::to_string(myTurn));
  }
  if (ShowContinueAnimator) {
    ShowContinueAnimator->SetBool("Visible", HasGames());
  }
}

Routine ContinueGamesBadge::doGamesBadgeUpdate() {
  while (true) {
    // Shows at once what another badge may have fetched already, before the request is answered.
    SetContinueCount(Static<Counts>().myGames, Static<Counts>().totalGames);
    while (!PlatformProvider::Token()) {
      SetContinueCount(0, kNoCount);
      co_yield WaitForSeconds(kSignInCheckSeconds);
    }

    const auto request = Make<qiv::src::matchMaking::commands::GetReconnectableGames>(client);
    co_yield request;
    // The account is read after the wait, as it may have gone meanwhile. Without games or an
    // account the former counts stay.
    if (const auto player = online::SignedInAccountID(); request->Games && player) {
      const auto myTurn = std::ranges::count(*request->Games, player, &saves::SaveMetaData::activePlayer);
      SetContinueCount(static_cast<int>(myTurn), static_cast<int>(request->Games->size()));
    }
    // The token can go without a change of account, as when the terms of a sign-in are declined: the count
    // of a player who is no longer signed in must not stand until the next poll.
    for (double waited = 0; waited < kPollSeconds && PlatformProvider::Token();
         waited += kSignInCheckSeconds) {
      // Ten waits of half a second make up the five seconds between polls.
      co_yield WaitForSeconds(kSignInCheckSeconds);
    }
  }
}

}  // namespace boardgames
