#include "engine/screen/platform_util.h"

#include "runtime/device/preferences.h"
#include "support/runtime_test.h"

namespace hfi::core::platformdependent {
namespace {

using PlatformUtilTest = RuntimeTest;

TEST_F(PlatformUtilTest, TheDiagonalDecidesOncePerRun) {
  device->PlayPhone();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Phone");
  device->PlayTablet();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Phone");
  Restart();
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Tablet");

  device->display = {.width = 560, .height = 420, .dpi = 100};
  EXPECT_FALSE(PlatformUtil::IsTabletBasedOnDiagonalSize()) << "exactly seven inches";
}

TEST_F(PlatformUtilTest, AChosenPlatformIsStoredButNotReadBack) {
  PlatformUtil::SetCurrentPlatform(QivPlatformUtil::DESKTOP);
  EXPECT_EQ(PlatformUtil::CurrentPlatformAsString(), "Desktop");
  Restart();
  EXPECT_EQ(runtime::Preferences::GetInt("PreviewPlatform"), 3);
  EXPECT_EQ(PlatformUtil::CurrentPlatform(), QivPlatformUtil::TABLET);
}

}  // namespace
}  // namespace hfi::core::platformdependent
