/*
 * Lets a seeded random player loose on the app, driven from outside through DriveClient. One test
 * requires that the full number of moves gets played for a few seeds. The other kills the app
 * after a run, then relaunches it on the same data folder to see that the files left there still
 * parse and that a saved campaign opens.
 */
#include "support/random_player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "runtime/device/files.h"
#include "runtime/json/json.h"
#include "support/temporary_folder.h"

namespace {

/// Keeps to the companion: the shelf is not the test's.
RandomPlayer::Options Options(unsigned seed) {
  return {.seed = seed,
          .avoid = {"Game Lodge", "Info"},
          .seldom = {"Resign", "Delete", "Restart", "Save and quit", "Play it again"},
          .often = {"Continue", "Next round", "Next chapter", "Begin the next year", "On to the scores",
                    "Enter", "Got it", "Play"}};
}

/// Plays from the landing as anybody might.
void PlayFromTheLanding(unsigned seed, int moves) {
  DriveClient app({"--scene", "Tamarind", "--seed", std::to_string(seed)});
  app.Wait("Play the campaign");
  RandomPlayer player(app, Options(seed));
  // A run that stops early fails here, even if nothing else has complained.
  EXPECT_EQ(player.Play(moves), moves);
}

/// TAMARIND_SEEDS="first count" plays other seeds, as for a long run by hand.
TEST(TamarindRandomPlayer, PlaysFromTheLandingWithoutAFault) {
  unsigned first = 1;
  unsigned count = 3;
  // A value that is not given keeps its default: "9" alone plays seeds 9, 10 and 11.
  if (const char* seeds = std::getenv("TAMARIND_SEEDS")) std::sscanf(seeds, "%u %u", &first, &count);
  for (unsigned seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE(seed);
    PlayFromTheLanding(seed, 250);
  }
}

TEST(TamarindRandomPlayer, StartsAgainWithTheLastSavesWhenKilled) {
  // Shared by both passes, so seed 6 starts on whatever seed 5 left behind.
  const TemporaryFolder data;
  for (const unsigned seed : {5U, 6U}) {
    {
      DriveClient app(
          {"--scene", "Tamarind", "--seed", std::to_string(seed), "--data-dir", data.Path().string()});
      app.Wait("Play the campaign");
      // Seed 5 plays 300 moves and seed 6 plays 360, so the kills fall at different points.
      RandomPlayer(app, Options(seed)).Play(60 * static_cast<int>(seed));
      app.Kill();
    }
    DriveClient again({"--scene", "Tamarind", "--data-dir", data.Path().string()});
    again.Wait("Play the campaign");
    std::vector<std::string> campaigns;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
      const std::string path = file.path().string();
      if (!file.is_regular_file() || (path.find("/tamarind/") == std::string::npos) || path.ends_with(".bad"))
        continue;
      EXPECT_NO_THROW(runtime::ParseJson(runtime::ReadFile(file.path()))) << path;
      const std::string name = file.path().filename().string();
      // Names with a leading dot must still parse, but they are not offered as campaigns to click.
      if (path.find("/savedgames/") != std::string::npos && !name.starts_with(".")) campaigns.push_back(name);
    }
    // A campaign that the run saved opens again on its chapter.
    ASSERT_FALSE(campaigns.empty()) << "The run saved no campaign.";
    // Directory order is unspecified; sorting makes the choice below depend on the names alone.
    std::ranges::sort(campaigns);
    again.Click("Play the campaign");
    again.Click(campaigns.front());
    again.Wait("/Play");
    again.Quit();
  }
}

}  // namespace
