#include <gtest/gtest.h>

#include "support/journey.h"

namespace {

struct DeviceCase {
  std::string name;
  std::string size;
};

class ScreenSweep : public testing::TestWithParam<DeviceCase> {};

TEST_P(ScreenSweep, EveryScreenIsSound) {
  const std::vector<std::string> options = {"--scene",       "Preview", "--device",
                                            GetParam().name, "--size",  GetParam().size};
  const std::vector<std::string> names = DriveClient(options).Run("screens").at("screens");
  ASSERT_FALSE(names.empty());
  const LocalServices services;

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const Installation installation(services);
    DriveClient app = installation.Launch(options);
    app.Run("screen", name);
    const nlohmann::json reply = app.Try("inspect");
    EXPECT_TRUE(reply.at("ok")) << reply.value("error", "");
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenSweep,
                         testing::Values(DeviceCase{"desktop", "1920x1080"},
                                         DeviceCase{"tablet", "2048x1536"}, DeviceCase{"phone", "2340x1080"}),
                         [](const auto& device) { return device.param.name; });

}  // namespace
