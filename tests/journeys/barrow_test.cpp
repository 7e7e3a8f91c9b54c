#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>

#include "support/random_player.h"
#include "support/temporary_folder.h"

namespace {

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
TEST(Barrow, RandomPlayersFindAWayOnEverywhereAndSurviveBeingKilled) {
  const auto [first, last] = Seeds();
  for (const char* scene : {"barrow", "barrow_adrift"}) {
    for (unsigned seed = first; seed <= last; ++seed) {
      SCOPED_TRACE(testing::Message() << scene << " seed " << seed);
      const TemporaryFolder data;
      const std::vector<std::string> options{
          "--scene", scene, "--seed", std::to_string(seed), "--data-dir", data.Path().string()};
      {
        DriveClient app(options);
        app.Wait("Play");
        RandomPlayer player(app,
                            {.seed = seed, .avoid = {"Game Lodge"}, .often = {"Play", "Together", "Alone"}});
        EXPECT_EQ(player.Play(150), 150);
        app.Kill();
      }
      DriveClient again(options);
      again.Advance(2);
      EXPECT_FALSE(again.Controls().empty());
      again.Quit();
    }
  }
}

}  // namespace
