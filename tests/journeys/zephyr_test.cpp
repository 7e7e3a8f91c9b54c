#include <nlohmann/json.hpp>

#include <fstream>

#include "support/random_player.h"
#include "support/temporary_folder.h"

namespace {

const RandomPlayer::Options kPlayer{.avoid = {"ToShelf"}, .often = {"Continue", "Next", "Draw"}};

// A player who presses anything that is offered gets through the companion's screens, from its first one,
// without a crash, a logged error or a screen without a way on.
TEST(Zephyr, ARandomPlayerFindsAWayOnEverywhere) {
  for (const unsigned seed : {1U, 2U, 3U}) {
    SCOPED_TRACE(seed);
    DriveClient app({"--scene", "Zephyr", "--seed", std::to_string(seed)});
    app.Wait("Which Reach do you fly?");
    RandomPlayer::Options options = kPlayer;
    options.seed = seed;
    RandomPlayer player(app, options);
    EXPECT_EQ(player.Play(300), 300);
  }
}

// The save is replaced whole, so a game killed at any moment leaves the last one that was written.
TEST(Zephyr, AKilledGameLeavesAWholeSaveAndADamagedOneIsPassedOver) {
  const TemporaryFolder data;
  const std::filesystem::path save = data.Path() / "savedgames" / "zephyr.json";
  const auto start = [&data](unsigned seed) {
    return DriveClient(
        {"--scene", "Zephyr", "--seed", std::to_string(seed), "--data-dir", data.Path().string()});
  };
  int savesLeft = 0;
  for (const unsigned seed : {4U, 5U, 6U}) {
    SCOPED_TRACE(seed);
    DriveClient app = start(seed);
    app.Wait("Which Reach do you fly?");
    RandomPlayer::Options options = kPlayer;
    options.seed = seed;
    RandomPlayer(app, options).Play(60 + 30 * seed);
    app.Kill();
    if (std::filesystem::exists(save)) {
      ++savesLeft;
      std::ifstream file(save);
      EXPECT_NO_THROW(std::ignore = nlohmann::json::parse(file));
    }
  }
  // A game that a player leaves may take its save with it, but none at all would leave nothing to check.
  EXPECT_GT(savesLeft, 0);

  std::filesystem::create_directories(save.parent_path());
  std::ofstream(save) << R"({"expansionLevel": 1, "playerCount": 1, "deck": [3, 4)";
  DriveClient app = start(7);
  app.Click("Zephyr");
  app.Click("Continue");
  app.Wait("Any expansions?");
  app.Click("Continue");
  app.Wait("Two captains");
  EXPECT_THAT(app.Texts(), testing::Not(testing::Contains("Resume the game")));
}

}  // namespace
