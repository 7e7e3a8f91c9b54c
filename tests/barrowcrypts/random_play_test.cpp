#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "runtime/device/files.h"
#include "runtime/json/json.h"
#include "support/random_player.h"
#include "support/temporary_folder.h"

namespace {

RandomPlayer::Options PlayerFor(unsigned seed) {
  return {.seed = seed,
          .avoid = {"Game Lodge", "Info"},
          .seldom = {"Resign", "Restart", "End the game", "Not now", "Menu", "Cancel"},
          .often = {"Continue", "Play", "End round", "Begin", "Set up the chapter", "Next chapter", "Done"}};
}

/// The companion from its landing on, pressing whatever it offers. CRYPTS_SEEDS=200 plays that many seeds,
/// from CRYPTS_FIRST_SEED on.
TEST(CryptsRandomPlay, PlaysOnWithoutACrashAnErrorOrADeadEnd) {
  const auto setting = [](const char* name, unsigned fallback) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::atoi(value)) : fallback;
  };
  const unsigned first = setting("CRYPTS_FIRST_SEED", 1);
  const unsigned seeds = setting("CRYPTS_SEEDS", 3);
  for (unsigned seed = first; seed < first + seeds; ++seed) {
    DriveClient app({"--scene", "barrow_crypts", "--seed", std::to_string(seed)});
    app.Wait("Play the campaign");
    RandomPlayer player(app, PlayerFor(seed));
    EXPECT_EQ(player.Play(250), 250) << "seed " << seed;
  }
}

/// Killed in the middle of a run, the app starts again on the last campaign that it saved.
TEST(CryptsRandomPlay, AKilledRunLeavesACampaignThatOpens) {
  TemporaryFolder data;
  {
    DriveClient app({"--scene", "barrow_crypts", "--seed", "7", "--data-dir", data.Path().string()});
    app.Wait("Play the campaign");
    RandomPlayer(app, PlayerFor(7)).Play(120);
    app.Kill();
  }
  // Every file that the run wrote is whole, and the list offers a campaign that it began.
  std::vector<std::string> campaigns;
  for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
    const std::string name = file.path().filename().string();
    if (!file.is_regular_file() || file.path().parent_path().filename() != "crypts" ||
        name.starts_with(".") || name.ends_with(".bad"))
      continue;
    EXPECT_NO_THROW(runtime::ParseJson(runtime::ReadFile(file.path()))) << file.path();
    if (file.path().parent_path().parent_path().filename() == "savedgames") campaigns.push_back(name);
  }
  ASSERT_FALSE(campaigns.empty()) << "The run saved no campaign.";
  std::ranges::sort(campaigns);
  DriveClient app({"--scene", "barrow_crypts", "--data-dir", data.Path().string()});
  app.Wait("Play the campaign");
  app.Click("Play the campaign");
  app.Wait("Campaigns");
  app.Click(campaigns.front());
  app.Wait("Ready to descend");
  RandomPlayer(app, PlayerFor(8)).Play(60);
}

}  // namespace
