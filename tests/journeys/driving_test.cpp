#include <optional>

#include "support/journey.h"

namespace {

using Driving = Journey;

// A helper may launch the app and hand it on: the client it hands it to drives the same app to its clean end,
// and the one it leaves behind, though ended first, stops nothing.
TEST_F(Driving, AClientHandsItsAppOnWhenItMoves) {
  std::optional<DriveClient> launched(Launch());
  launched->Wait("MyApps/zephyr");
  DriveClient app(std::move(*launched));
  launched.reset();
  app.Click("Games");
  app.Wait("Azimuth");
  app.Quit();
}

// A screen at rest allocates nothing in its frames, and one that counts down does, which shows that what is
// counted is the app's.
TEST_F(Driving, CountsTheAllocationsOfTheFramesThatItRuns) {
  DriveClient app = Launch({"--scene", "Preview"});
  if (const nlohmann::json reply = app.Try("allocations", "1"); !reply.at("ok")) {
    GTEST_SKIP() << reply.value("error", "");
  }
  const auto countOver = [&](int frames) {
    const nlohmann::json reply = app.Run("allocations", std::to_string(frames));
    EXPECT_EQ(reply.at("frames"), frames);
    return reply.at("allocations").get<int>();
  };

  app.Run("screen", "theme/Controls");
  app.Advance(3);
  EXPECT_EQ(countOver(120), 0);

  app.Run("screen", "shell/ConfirmScreenChange");
  EXPECT_GT(countOver(120), 0);
}

}  // namespace
