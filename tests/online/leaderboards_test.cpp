/*
 * Takes the leaderboard dialogs, the friend ranking query and the points toast from data on the
 * local test services to the text on screen. Score posts points for a player, Build puts a dialog
 * on a canvas, Open runs its Show routine to the end, and RowsOf reads the rows back as text.
 * Scores are posted before a dialog is opened, and a test that changes a dialog's settings opens
 * it again to see the effect. Replies to the ranking query are pushed through the lobby socket by
 * hand.
 */
#include "online/games_test.h"
#include "online/screens/menus.h"
#include "online/screens/standings.h"
#include "runtime/ui/widgets/scroll_view.h"

namespace {

using namespace qiv::leaderboards;
using services::Json;
using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class Leaderboards : public GamesTest {
 protected:
  void Score(const TestPlayer& player, int delta) const {
    Fetch({"POST", services.Url("/prod/scoreboard/v1/scores?product=cobalt&delta=" + std::to_string(delta)),
           player.Headers()});
  }

  // Each row becomes "rank name score", such as "22 Wren 100". Inactive rows are read too, so a
  // list can be checked while it is not on display.
  static std::vector<std::string> RowsOf(const Ref<SceneObject>& list) {
    std::vector<std::string> rows;
    for (const auto& row : list->GetComponentsInChildren<LeaderboardEntry>(Inactive::Include)) {
      rows.push_back(row->Rank->VisibleText() + " " + row->Name->VisibleText() + " " +
                     row->Elo->VisibleText());
    }
    return rows;
  }

  template <class Dialog>
  Dialog& Open() {
    auto& dialog = Finder::FindOrThrow<Dialog>();
    // Show is a routine that also ends when its page cannot be loaded, so the dialog that Open
    // returns is not necessarily visible.
    const RoutineHandle showing = Start(dialog.Show());
    Await([&] { return !showing.IsRunning(); });
    RunTransition();
    return dialog;
  }
};

TEST_F(Leaderboards, APlayerOutsideTheTopSeesTheRowsAroundHer) {
  for (int rival = 0; rival < 21; ++rival) {
    Score(services.Register("Rival" + std::to_string(rival)), 1000 + rival);
  }
  Score(pike, 5);
  // The test posts no score for Wren itself. The request with an empty product has to have arrived
  // before the board is read, where she stands at 100.
  Await([this] { return services.Requests("/prod/scoreboard/v1/scores?product=&").size() == 1; });
  Connect();
  Build([](theme::Box canvas) { online::BuildLeaderboard(canvas); });
  auto& dialog = Open<LeaderboardDialogRenderer>();
  // The 21 rivals take ranks 1 to 21, so Wren with 100 is 22nd and Pike with 5 is 23rd. Index 11
  // of 13 rows is the last but one.
  ASSERT_THAT(RowsOf(dialog.rankingsList), SizeIs(13));
  EXPECT_EQ(RowsOf(dialog.rankingsList)[11], "22 Wren 100");
  EXPECT_THAT(RowsOf(dialog.friendsList), ElementsAre("22 Wren 100", "23 Pike 5"));
  EXPECT_EQ(Shown("Wren")->GetColor(), theme::kLodge.accent);
  EXPECT_NE(Shown("Pike")->GetColor(), theme::kLodge.accent);
  EXPECT_NEAR(dialog.rankingsScrollRect->VerticalNormalizedPosition(), 0.336, 0.01);
}

TEST_F(Leaderboards, WithoutASessionTheListsAreEmpty) {
  Build([](theme::Box canvas) { online::BuildLeaderboard(canvas); });
  EXPECT_THAT(RowsOf(Open<LeaderboardDialogRenderer>().rankingsList), IsEmpty());
  EXPECT_TRUE(Shown(L::LT("leaderboard.none")));
}

TEST_F(Leaderboards, AQueryEndsWhateverTheServerDoes) {
  Connect();
  Await([this] { return services.Requests("/lobby").size() >= 2; });
  // The server's own replies are held from here on, so that each query ends by the pushed message
  // or by the clock.
  services.Stall("/lobby");
  const auto ask = [this](const std::string& reply) {
    const auto query = Make<FriendLeaderboardsCommand>(AccountID(wren.accountID));
    Start(query);
    if (reply.empty()) {
      clock->Advance(11);
    } else {
      services.PushToSockets("/lobby", reply);
    }
    Await([&] { return query->Completed(); });
    return query;
  };
  const auto sorted =
      ask(R"({"name":"LeaderBoardRankings","value":{"entries":{"amber":[{"rank":5},{"rank":2}]}}})");
  EXPECT_EQ(sorted->Entries.value().at(0).rank, 2);
  EXPECT_THAT(ask(R"({"name":"LeaderBoardRankings","value":{"entries":{}}})")->Entries.value(), IsEmpty());
  // A failure that the server reports gives -1, and silence until the time limit gives -2.
  EXPECT_EQ(ask(R"({"name":"LeaderBoardQueryFailed","value":{}})")->Status().Code, -1);
  EXPECT_EQ(ask("")->Status().Code, -2);
}

TEST_F(Leaderboards, ScoreboardsShareRanksAndAppendThePlayersOwnRows) {
  Score(pike, 900);
  Score(services.Register("Moss"), 900);
  Score(services.Register("Rook"), 700);
  Score(services.Register("Tansy"), 600);
  Score(wren, 1);
  Build([](theme::Box canvas) { online::BuildBrambleLeaderboard(canvas, "cobalt"); });
  Finder::FindOrThrow<BrambleLeaderboardDialogRenderer>().topRankCount = 2;
  Finder::FindOrThrow<BrambleLeaderboardDialogRenderer>().relativeRankCount = 1;
  auto& dialog = Open<BrambleLeaderboardDialogRenderer>();
  // Two players share rank 1, so the next rank is 3, which is Rook's. Two top rows and one
  // neighbour of Wren leave him out. The friends are ranked among themselves, which makes Wren
  // second there.
  EXPECT_THAT(RowsOf(dialog.rankingsList),
              ElementsAre("1 Pike+0002 900", "1 Moss+0003 900", "4 Tansy+0005 600", "5 Wren+0001 1"));
  EXPECT_THAT(RowsOf(dialog.friendsList), ElementsAre("1 Pike+0002 900", "2 Wren+0001 1"));
  EXPECT_FALSE(Shown("Moss"));
  ClickText("All games");
  EXPECT_TRUE(Shown("Moss"));
  EXPECT_FALSE(Shown("Moss+0003"));

  // Rows around the player that the top list holds already are not repeated.
  dialog.topRankCount = 3;
  dialog.relativeRankCount = 4;
  Open<BrambleLeaderboardDialogRenderer>();
  EXPECT_THAT(RowsOf(dialog.rankingsList),
              ElementsAre("1 Pike+0002 900", "1 Moss+0003 900", "3 Rook+0004 700", "4 Tansy+0005 600",
                          "5 Wren+0001 1"));
}

TEST_F(Leaderboards, AFailedPageLeadsBackToTheMenuAndAnEmptyOneDoesNot) {
  Build([](theme::Box canvas) {
    online::BuildGameSelectMenu(canvas);
    online::BuildBrambleLeaderboard(canvas, "cobalt");
  });
  services.Fail("/prod/scoreboard/v1/cobalt");
  EXPECT_FALSE(Open<BrambleLeaderboardDialogRenderer>().Visible());
  EXPECT_EQ(TakeNotice<ErrorDialog>(), L::LT("dialogmessages.leaderboard.failure"));
  AwaitText("Signed in as Wren+0001");

  services.Recover();
  // An answer without any rows still counts as a page, so the dialog stays open where a failed
  // request closes it.
  services.Answer("/prod/scoreboard", {.body = "{}"});
  EXPECT_TRUE(Open<BrambleLeaderboardDialogRenderer>().Visible());
}

TEST_F(Leaderboards, TheToastComesAndGoes) {
  Ref<BramblePointsToastRenderer> toast;
  Build([&](theme::Box canvas) { toast = online::BuildPointsToast(canvas); });
  toast->Toast(40, "");
  AwaitText("40");
  EXPECT_FALSE(toast->message->sceneObject().ActiveSelf());
  RunSeconds(4);
  EXPECT_FALSE(Shown("40"));
}

}  // namespace
