/*
 * Lets RandomPlayer loose on screens of the Preview scene, and checks that it fills in fields and
 * that it throws when it finds no way on.
 */
#include "support/random_player.h"

#include <gmock/gmock.h>

namespace {

TEST(RandomPlayer, TypesIntoFields) {
  DriveClient app({"--scene", "Preview"});
  app.Run("screen", "companions/EnterScore");
  RandomPlayer player(app, {.often = {"Bombs", "Spindles"}});
  player.Play(80);
  // Either score will do, so the test does not depend on one course of play.
  EXPECT_TRUE(player.HasSeen("SCORE: 7") || player.HasSeen("SCORE: 12"));
}

TEST(RandomPlayer, ReportsAScreenWithNoWayOn) {
  for (const auto& [screen, reason] :
       {std::pair("companions/Resume", "nothing to press"), {"companions/Meridian", "No control leads on"}}) {
    DriveClient app({"--scene", "Preview"});
    app.Run("screen", screen);
    EXPECT_THAT([&] { RandomPlayer(app, {}).Play(200); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)));
  }
}

}  // namespace
