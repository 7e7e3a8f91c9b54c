#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "support/journey.h"
#include "support/random_player.h"

namespace {

using Barrow = Journey;

/// How far a run got, by what it saw on the way: one line per run when BARROW_SEEDS is given.
void ReportReach(const char* scene, unsigned seed, int moves, const RandomPlayer& random) {
  if (!std::getenv("BARROW_SEEDS")) return;
  const std::pair<const char*, const char*> milestones[] = {
      {"players", "Who is playing"},    {"encounter", "What did you do this turn?"},
      {"solo", "Your quest"},           {"score", "These are the scores"},
      {"result", "Out into the light"}, {"defeat", "Nobody came back"},
      {"campaigns", "Campaigns"},       {"chapter", "What you can do"},
      {"board", "A board for tonight"}, {"roster", "Wins"}};
  std::string reached;
  for (const auto& [name, text] : milestones) {
    if (random.HasSeen(text)) reached += std::string(" ") + name;
  }
  std::printf("[reach] %s seed %u: %d moves;%s\n", scene, seed, moves, reached.c_str());
}

/// 150 moves a run, unless BARROW_MOVES asks for another number.
int Moves() {
  const char* moves = std::getenv("BARROW_MOVES");
  return moves ? std::atoi(moves) : 150;
}

/// A few seeds, unless BARROW_SEEDS=FIRST-LAST asks for more.
std::pair<unsigned, unsigned> Seeds() {
  const char* range = std::getenv("BARROW_SEEDS");
  unsigned first = 1;
  unsigned last = 3;
  if (range && std::sscanf(range, "%u-%u", &first, &last) != 2) {
    ADD_FAILURE() << "BARROW_SEEDS is FIRST-LAST, not " << range;
  }
  return {first, last};
}

/// Plays from the landing, and is killed; the companion then opens again on what was saved last.
TEST_F(Barrow, RandomPlayersFindAWayOnEverywhereAndSurviveBeingKilled) {
  const auto [first, last] = Seeds();
  for (const char* scene : {"barrow", "barrow_adrift"}) {
    for (unsigned seed = first; seed <= last; ++seed) {
      SCOPED_TRACE(testing::Message() << scene << " seed " << seed);
      const Installation player(services);
      const std::vector<std::string> options{"--scene", scene, "--seed", std::to_string(seed)};
      {
        DriveClient app = player.Launch(options);
        app.Wait("Play");
        RandomPlayer random(app, {.seed = seed,
                                  .avoid = {"Game Lodge"},
                                  .often = {"Play", "Together", "Alone", "Campaign", "New campaign"}});
        const int moves = random.Play(Moves());
        EXPECT_EQ(moves, Moves());
        ReportReach(scene, seed, moves, random);
        app.Kill();
      }
      DriveClient again = player.Launch(options);
      again.Advance(2);
      EXPECT_FALSE(again.Controls().empty());
      again.Quit();
    }
  }
}

TEST_F(Barrow, LeavingTheAdriftLandingNamesItsGame) {
  DriveClient app = Launch({"--scene", "barrow_adrift"});
  app.Click("Game Lodge");
  const nlohmann::json event = AwaitAnalyticsEvent(app, "LDGAnalyticsReturnFromOfflineGame");
  EXPECT_THAT(event.dump(), testing::HasSubstr("BarrowAdrift"));
}

}  // namespace
