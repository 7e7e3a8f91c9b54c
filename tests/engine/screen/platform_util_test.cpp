/*
 * Checks how the platform is worked out from the screen, stored when set by code, and named
 * through a replaceable table. A detected platform is kept until Restart, so the tests change the
 * device first and restart where they need a new decision.
 */
#include "engine/screen/platform_util.h"

#include "runtime/device/preferences.h"
#include "support/runtime_test.h"

namespace hfi::core::platformdependent {
namespace {

using testing::ElementsAre;
using testing::Pair;

using PlatformUtilTest = RuntimeTest;

TEST_F(PlatformUtilTest, TheDiagonalDecidesOncePerRun) {
  device->PlayPhone();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Phone");
  device->PlayTablet();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Phone");
  Restart();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Tablet");

  // The diagonal is the square root of 560² + 420², which is 700 pixels, or 7 inches at 100 dpi.
  // The limit itself does not count as a tablet.
  device->display = {.width = 560, .height = 420, .dpi = 100};
  EXPECT_FALSE(PlatformUtil::IsTabletBasedOnDiagonalSize()) << "exactly seven inches";
}

TEST_F(PlatformUtilTest, AChosenPlatformIsStoredButNotReadBack) {
  PlatformUtil::SetCurrentPlatform(QivPlatformUtil::DESKTOP);
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Desktop");
  Restart();
  EXPECT_EQ(runtime::Preferences::GetInt("PreviewPlatform"), 3);
  // The stored 3 survives the restart, yet the platform is again taken from the screen.
  EXPECT_EQ(PlatformUtil::CurrentPlatform(), QivPlatformUtil::TABLET);
}

TEST_F(PlatformUtilTest, ATableThatRenamesItsPlatformsIsHeardEverywhere) {
  struct Renamed : QivPlatformUtil {
    std::vector<std::string> platforms() const override {
      return {"Unknown", "Slate", "Handset", "Desk", "Console"};
    }
  };
  const auto table = std::make_shared<Renamed>();
  PlatformUtil::SetProjectPlatform(table);
  // Passing null leaves the earlier table in place, as the "Handset" below shows.
  PlatformUtil::SetProjectPlatform(nullptr);
  device->PlayPhone();

  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Handset");
  EXPECT_THAT(PlatformUtil::Platforms(), testing::SizeIs(5));
  // A name's index in the list is its platform number, and entry 0 is left out of the map.
  EXPECT_THAT(table->PlatformMap(),
              ElementsAre(Pair(1, "Slate"), Pair(2, "Handset"), Pair(3, "Desk"), Pair(4, "Console")));
}

}  // namespace
}  // namespace hfi::core::platformdependent
