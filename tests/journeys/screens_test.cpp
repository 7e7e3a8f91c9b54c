#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <utility>

#include "support/journey.h"

namespace {

struct DeviceCase {
  std::string label;
  std::string name;
  std::string size;
};

// Each screen gets a fresh app, so the sweep is cut into shares that can run side by side.
constexpr int kShares = 8;

class ScreenSweep : public testing::TestWithParam<std::tuple<DeviceCase, int>> {};

TEST_P(ScreenSweep, EveryScreenIsSound) {
  const auto& [device, share] = GetParam();
  const std::vector<std::string> options = {"--scene",   "Preview", "--device",
                                            device.name, "--size",  device.size};
  const std::vector<std::string> names = DriveClient(options).Run("screens").at("screens");
  ASSERT_FALSE(names.empty());
  const char* wantedPrefix = std::getenv("LODGE_SCREENS");
  const LocalServices services;

  for (std::size_t index = share; index < names.size(); index += kShares) {
    if (wantedPrefix && !names[index].starts_with(wantedPrefix)) continue;
    SCOPED_TRACE(names[index]);
    const Installation installation(services);
    DriveClient app = installation.Launch(options);
    app.Run("screen", names[index]);
    const nlohmann::json reply = app.Try("inspect");
    EXPECT_TRUE(reply.at("ok")) << reply.value("error", "");
  }
}

// A screen of the running app starts the app after screens that stand alone, which it can do only once.
TEST(Screens, TheAppStartsOnceAfterScreensThatStandAlone) {
  const LocalServices services;
  const Installation installation(services);
  DriveClient app = installation.Launch({"--scene", "Preview"});
  app.Run("screen", "theme/Controls");
  app.Run("screen", "hub/Landing");
  EXPECT_TRUE(app.Try("inspect").at("ok"));

  app.Run("screen", "theme/Controls");
  app.AllowError("needs a fresh start of the app");
  app.Run("screen", "hub/Landing");
  EXPECT_THAT(app.Errors(), testing::Contains(testing::HasSubstr("hub/Landing needs a fresh start")));
}

// A screen of the running app opens on the app as it starts, not under what the screen before it left open.
TEST(Screens, AScreenOfTheRunningAppAfterAnotherShowsAsItDoesAlone) {
  const LocalServices services;
  const Installation installation(services);
  DriveClient app = installation.Launch({"--scene", "Preview"});
  app.Run("screen", "hub/OptionsSignedIn");
  app.Run("screen", "lobby/HubLobby");
  const std::vector<std::string> texts = app.Texts();
  EXPECT_THAT(texts, testing::Contains("Open matches"));
  EXPECT_THAT(texts, testing::Not(testing::Contains("Signed in as Rook")));
  EXPECT_TRUE(app.Try("inspect").at("ok"));
}

// Work that a screen that stands alone starts shows the busy sign and tells of its outcome, as in the app.
TEST(Screens, WorkStartedOnAScreenThatStandsAloneRunsAsInTheApp) {
  const LocalServices services;
  const Installation installation(services);
  DriveClient app = installation.Launch({"--scene", "Preview"});
  app.Run("screen", "online/ContinueGames");
  // The services know none of the sample games, and say so.
  app.Click("Remove");
  app.Wait("The game service could not do that just now. Check your connection and try again.");
  app.Click("OK");
  app.WaitUntilGone("OK");
}

// The app's notices stand ready beside a screen that stands alone, hidden until something tells; the screen's
// own controls are the ones that can be pressed.
TEST(Screens, TheNoticesBesideAScreenThatStandsAloneWaitHidden) {
  DriveClient app({"--scene", "Preview"});
  for (const auto& [screen, control] : {std::pair{"zephyr/Playmat", "Draw"}, {"shell/GenericPrompt", "OK"}}) {
    SCOPED_TRACE(screen);
    app.Run("screen", screen);
    const std::vector<std::string> controls = app.Controls();
    EXPECT_THAT(controls, testing::Contains(control));
    EXPECT_THAT(controls, testing::Not(testing::Contains(testing::HasSubstr("StandardDialogs"))));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenSweep,
    // Each device at its own size, and the desktop's window at the least size that it can be given.
    testing::Combine(testing::Values(DeviceCase{"desktop", "desktop", "1920x1080"},
                                     DeviceCase{"tablet", "tablet", "2048x1536"},
                                     DeviceCase{"phone", "phone", "2340x1080"},
                                     DeviceCase{"least", "desktop", "640x360"}),
                     testing::Range(0, kShares)),
    [](const auto& test) { return std::get<0>(test.param).label + std::to_string(std::get<1>(test.param)); });

}  // namespace
