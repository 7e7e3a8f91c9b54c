#include "platform/scoreboard/scoreboard.h"

#include "platform/scoreboard/scoreboard_events.h"
#include "platform_test.h"
#include "runtime/device/preferences.h"
#include "support/signed_in.h"

namespace {

using namespace platformCore::scoreboard;
using Tessel::utils::ids::AccountID;

const std::string kService = "/prod/scoreboard/v1/";

class ScoreboardTest : public PlatformTest {
 protected:
  ScoreboardTest() { UseTokenOf(player); }

  Routine record(const std::string& event, bool flush = true) const {
    return Make<RecordScoreboardEvent>(event, 100, player.accountID, url, "ldg", flush);
  }
  std::string pending() const { return runtime::Preferences::GetString("Scoreboard#" + player.accountID); }
  std::size_t posts(const std::string& event) const {
    return services.Requests(kService + "scores?product=ldg&event=" + event + "&delta=100").size();
  }

  LocalServices services;
  TestPlayer player = services.Register("Ann");
  std::string url = services.Url("/prod");
};

TEST_F(ScoreboardTest, EventsWaitForTheService) {
  services.Stop();
  RunToEnd(record("install"));
  EXPECT_EQ(pending(), R"({"install":{"100":1}})");

  services.Start();
  RunToEnd(record("install"));
  EXPECT_EQ(posts("install"), 2U);
  EXPECT_EQ(pending(), "{}");

  const auto page = Run<FetchScoreboard>(url, ScoreboardQuery{.number = 5, .product = "ldg"});
  EXPECT_EQ(page->Scoreboard().value().ToString(),
            "Scoreboard(game: ldg scores: ScoreboardEntry(screenname: Ann+0001 score: 200 rank: 1)");
}

TEST_F(ScoreboardTest, OnlyServerErrorsAndAMissingTokenKeepAnEvent) {
  runtime::Preferences::SetString("Scoreboard#" + player.accountID, "junk");
  services.Fail(kService, 400, 1);
  RunToEnd(record("refused"));
  services.Fail(kService, 500, 1);
  RunToEnd(record("failed"));
  PlatformProvider::ClearToken();
  RunToEnd(record("unsent"));
  EXPECT_EQ(pending(), R"({"failed":{"100":1},"unsent":{"100":1}})");
  EXPECT_EQ(services.Requests(kService).size(), 2U);
}

TEST_F(ScoreboardTest, OverlappingFlushesPostEachEventOnceAndLoseNone) {
  const RoutineHandle first = Start(record("level2"));
  const RoutineHandle second = Start(record("level3"));
  Await([&] { return !first.IsRunning() && !second.IsRunning(); });
  EXPECT_EQ(posts("level2"), 1U);
  EXPECT_EQ(posts("level3"), 1U);

  const RoutineHandle flush = Start(record("win"));
  Start(record("win", /*flush=*/false));
  Await([&] { return !flush.IsRunning(); });
  EXPECT_EQ(pending(), R"({"win":{"100":1}})");
}

TEST_F(ScoreboardTest, AnEventIsPostedOnlyForThePlayerWhoEarnedIt) {
  const TestPlayer bob = services.Register("Bob");
  services.Stop();
  RunToEnd(record("level2"));
  RunToEnd(record("level2", /*flush=*/false));
  services.Start();

  // Bob signs in while Ann's first event is on its way.
  const RoutineHandle flush = Start(Make<FlushScoreboardEvents>(player.accountID, url, "ldg"));
  UseTokenOf(bob);
  Await([&] { return !flush.IsRunning(); });
  EXPECT_EQ(posts("level2"), 1U);
  EXPECT_EQ(pending(), R"({"level2":{"100":1}})");

  UseTokenOf(player);
  RunToEnd(Make<FlushScoreboardEvents>(player.accountID, url, "ldg"));
  EXPECT_EQ(pending(), "{}");
  for (const services::Request& post : services.Requests(kService)) {
    EXPECT_EQ(post.Header("hfi_platform_token"), player.token.dump());
  }
}

TEST_F(ScoreboardTest, APageIsAskedForWithoutATokenAndFailsWithoutAResult) {
  const AccountID id(player.accountID);
  Run<FetchScoreboard>(
      url,
      ScoreboardQuery{
          .global = true, .number = 4, .relative = id, .friends = std::vector{id, id}, .product = "ldg"});
  const services::Request request = services.Requests(kService).at(0);
  EXPECT_EQ(request.target, kService + "scores?top=0&n=4&relative=" + id.ToString() +
                                "&friends=" + id.ToString() + "," + id.ToString());
  EXPECT_FALSE(request.Header("hfi_platform_token"));

  for (const services::Response& answer :
       {services::Response{.status = 500}, services::Response{.body = "<html>"}}) {
    services.Answer(kService, answer, 1);
    const auto page = Run<FetchScoreboard>(url, ScoreboardQuery());
    EXPECT_TRUE(page->Status().Failed());
    EXPECT_FALSE(page->Scoreboard());
  }
}

}  // namespace
