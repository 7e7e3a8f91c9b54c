#include "support/random_player.h"

namespace {

// A player who presses anything that is offered gets through the companion's screens, from its first one,
// without a crash, a logged error or a screen without a way on.
TEST(Zephyr, ARandomPlayerFindsAWayOnEverywhere) {
  for (const unsigned seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    DriveClient app({"--scene", "Zephyr", "--seed", std::to_string(seed)});
    app.Wait("Which Reach do you fly?");
    RandomPlayer player(app, {.seed = seed, .avoid = {"ToShelf"}, .often = {"Continue", "Next", "Draw"}});
    EXPECT_EQ(player.Play(300), 300);
  }
}

}  // namespace
