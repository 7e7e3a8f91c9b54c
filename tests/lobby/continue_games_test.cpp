#include "lobby/badges/continue_game_visibility.h"
#include "lobby/badges/continue_games_badge.h"
#include "lobby/frame/game_lobby.h"
#include "lobby/screens/game_lobby.h"
#include "lobby/screens/hub_lobby.h"
#include "online/games_test.h"
#include "runtime/animation/animator.h"
#include "runtime/ui/label.h"
#include "shell/status/spinner.h"

namespace {

using boardgames::ContinueGamesBadge, boardgames::menus::ContinueGameVisibility;
using boardgames::src::menus::GameLobby;

const std::string kGames = "/prod/game/v1/getgames";

/// Wren, signed in, with a badge and a continue button of her games.
class ContinueGamesTest : public GamesTest {
 protected:
  void Place() {
    Build([this](theme::Box canvas) {
      badge = lobby::AddGamesBadge(canvas.Stack().Named("Games"), "ldg");
      const theme::Box corner = canvas.Stack().Named("Continue");
      auto& visibility = corner.Add<ContinueGameVisibility>();
      visibility.client = "ldg";
      visibility.continueButton = button = corner.Stack().Named("Button");
    });
  }

  int Asked() const { return static_cast<int>(services.Requests(kGames).size()); }

  Ref<ContinueGamesBadge> badge;
  Ref<SceneObject> button;
};

TEST_F(ContinueGamesTest, TheBadgeCountsTheGamesThatWaitForThePlayerAndTheButtonAnyGame) {
  StartGame(pike, wren);
  StartGame(wren, pike);
  Prefs().LastLoginHadGamesToContinue.Set(false);
  Place();
  // The badge and the button ask apart, and either may hear first; the button's answer is kept in the pref.
  Await([this] {
    return ContinueGamesBadge::BadgeUpdated() && button->ActiveSelf() &&
           Prefs().LastLoginHadGamesToContinue.Get();
  });
  EXPECT_EQ(badge->ContinueCount->Text(), "1");
  EXPECT_TRUE(badge->ShowContinueAnimator->GetBool("Visible"));
  EXPECT_TRUE(ContinueGamesBadge::HasGames());
  EXPECT_TRUE(Prefs().LastLoginHadGamesToContinue.Get());
}

TEST_F(ContinueGamesTest, WithNoGameToMoveInTheBadgeHidesItsCountAndAnEmptyListHidesTheButton) {
  StartGame(wren, pike);
  Prefs().LastLoginHadGamesToContinue.Set(true);
  Place();
  Await([] { return ContinueGamesBadge::BadgeUpdated(); });
  RunFrames(2);
  EXPECT_EQ(badge->ContinueCount->Text(), "0");
  EXPECT_FALSE(badge->ShowContinueAnimator->GetBool("Visible"));
  EXPECT_FALSE(ContinueGamesBadge::HasGames());
  EXPECT_TRUE(button->ActiveSelf());

  // Both ask again, and keep what they showed when the answer cannot be read: an unreadable list is no empty
  // one.
  services.Fail(kGames);
  const int failed = Asked();
  Await([&] { return Asked() >= failed + 2; });
  RunFrames(2);
  EXPECT_TRUE(button->ActiveSelf());
  EXPECT_TRUE(Prefs().LastLoginHadGamesToContinue.Get());
  EXPECT_EQ(badge->ContinueCount->Text(), "0");
  EXPECT_TRUE(ContinueGamesBadge::BadgeUpdated());

  services.Recover();
  services.Answer(kGames, {.body = "[]"});
  const int asked = Asked();
  Await([&] { return Asked() >= asked + 2; });
  RunFrames(2);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_FALSE(Prefs().LastLoginHadGamesToContinue.Get());
}

// A sign-in whose terms are declined drops the token without a change of account, in the middle of a poll.
TEST_F(ContinueGamesTest, TheBadgeHidesWithinHalfASecondOfTheTokensLoss) {
  StartGame(pike, wren);
  Place();
  Await([] { return ContinueGamesBadge::HasGames(); });
  RunFrames(2);
  PlatformProvider::ClearToken();
  RunSeconds(0.6);
  EXPECT_FALSE(ContinueGamesBadge::BadgeUpdated());
  EXPECT_FALSE(badge->ShowContinueAnimator->GetBool("Visible"));
}

TEST_F(ContinueGamesTest, BeforeTheFirstAnswerTheButtonShowsWhatTheLastOneSaid) {
  StartGame(wren, pike);
  services.Stall(kGames);
  for (const bool hadGames : {false, true}) {
    Prefs().LastLoginHadGamesToContinue.Set(hadGames);
    Place();
    RunFrames(3);
    EXPECT_EQ(button->ActiveSelf(), hadGames);
  }
}

TEST_F(ContinueGamesTest, TheLobbyOpensOnThePlayersGamesWhenOneWaitsForHerMoveAlsoOnceTheBadgeHasCounted) {
  StartGame(pike, wren);
  Build([](theme::Box canvas) { lobby::BuildGameLobby(canvas, "ldg"); });
  auto& frame = Finder::FindOrThrow<GameLobby>();
  const auto isBlocked = [] {
    return Finder::FindOrThrow<qiv::src::menus::QivSpinner>()
        .AnimatorOf(qiv::src::menus::QivSpinner::Type::Blocking)
        ->GetBool("Visible");
  };

  // Before any count, the open matches, under the spinner until the count comes.
  frame.SetDefaultView();
  RunFrames(2);
  EXPECT_EQ(frame.CurrentView()->Name, GameLobby::LiveGameScreen);
  EXPECT_TRUE(isBlocked());
  Place();
  Await([&] { return frame.CurrentView()->Name == GameLobby::ActiveGameScreen; });
  RunFrames(2);
  EXPECT_FALSE(isBlocked());

  // With the count known, at once.
  frame.SetCurrentView(GameLobby::LiveGameScreen);
  frame.SetDefaultView();
  EXPECT_EQ(frame.CurrentView()->Name, GameLobby::ActiveGameScreen);
  EXPECT_FALSE(isBlocked());
}

}  // namespace
