#include "support/random_player.h"

#include <gmock/gmock.h>

#include "support/temporary_folder.h"

namespace {

/// Plays the companion from its landing as anybody might, and keeps to it: the shelf is not the test's.
void PlayFromTheLanding(unsigned seed, int moves, const std::vector<std::string>& options = {}) {
  std::vector<std::string> arguments{"--scene", "Tamarind", "--seed", std::to_string(seed)};
  arguments.insert(arguments.end(), options.begin(), options.end());
  DriveClient app(arguments);
  app.Wait("Play the campaign");
  RandomPlayer player(app, {.seed = seed,
                            .avoid = {"Game Lodge", "Info"},
                            .seldom = {"Resign", "Delete", "Restart", "Save and quit", "Play it again"},
                            .often = {"Continue", "Next round", "Next chapter", "Begin the next year",
                                      "On to the scores", "Enter", "Got it", "Play"}});
  EXPECT_EQ(player.Play(moves), moves);
}

TEST(TamarindRandomPlayer, PlaysFromTheLandingWithoutAFault) {
  for (const unsigned seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    PlayFromTheLanding(seed, 250);
  }
}

}  // namespace
