/*
 * Follows a resolution request from its checks, through the handlers that prepare for it, to the
 * size the device really grants. Apply returns whether a change was started, not whether it was
 * granted, so the tests run frames before they read the current size. The rest covers the density,
 * the list of sizes, the comparison of sizes and the quality levels, all against a simulated
 * display.
 */
#include "engine/screen/quality_util.h"
#include "engine/screen/screen_resolution_util.h"
#include "engine/screen/set_resolution_command.h"
#include "foundation/commands/command_executor.h"
#include "runtime/device/screen.h"
#include "support/runtime_test.h"

namespace ScreenResolutionUtil {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct Handler : Component, IScreenResizeHandler {
  explicit Handler(int frames) : frames(frames) {}

  // Holds the change back for the given number of frames, then records the size still in effect.
  Routine PreScreenResize() override {
    co_yield WaitFrames(frames);
    seen.push_back("ready at " + ScreenResolution::Current().ToString());
  }
  void PostScreenResize() override { seen.push_back("told at " + ScreenResolution::Current().ToString()); }

  int frames;
  std::vector<std::string> seen;
};

class ScreenTest : public RuntimeTest {
 protected:
  ScreenTest() { SpawnService<hfi::core::commands::CommandExecutor>(); }
};

TEST_F(ScreenTest, ATooSmallSizeGivesWayToTheNativeOneBetweenTheHandlersTwoCalls) {
  const auto& quick = Spawn<Handler>(1);
  const auto& slow = Spawn<Handler>(3);
  EXPECT_TRUE(Apply(800, 600, false));
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre("We tried to switch to a resolution of 800x600 which is smaller than our minimum of "
                  "1024x720. Defaulting to native resolution (1920x1080) instead."));
  RunFrames(6);
  // The change waits for the slowest handler: even after three frames the old size is in place.
  // The quick one records the same two lines, so it too is told only after the change.
  EXPECT_THAT(slow.seen, ElementsAre("ready at 1280x720", "told at 1920x1080"));
  EXPECT_EQ(quick.seen, slow.seen);
  // The fallback to the native size also goes to full screen, although a window was asked for.
  EXPECT_TRUE(runtime::Screen::IsFullScreen());

  // The request falls back to 1920x1080, which is in effect already, so nothing starts; the
  // message is logged all the same.
  EXPECT_FALSE(Apply(800, 1080, false)) << "sharing the native height is no excuse";
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
  RunToEnd(Make<SetResolutionCommand>(1920, 1080, true));
  // A command for the current size does not call the handlers again.
  EXPECT_THAT(slow.seen, SizeIs(2));
}

TEST_F(ScreenTest, ASmallNativeSizeIsAllowedAndARefusalIsLogged) {
  device->display.resolutions = {{1024, 600}};
  device->grantsResolutions = false;
  // 600 is below the minimum height of 720, but a size equal to the native one is exempt. It also
  // turns full screen on, as the logged request shows.
  EXPECT_TRUE(Apply(1024, 600, false));
  RunFrames();
  EXPECT_TRUE(log.Contains("to 1024x600, fullScreen True, but"));
  EXPECT_TRUE(log.Contains("overrode the decision, setting 1280x720, fullScreen False"));
}

TEST_F(ScreenTest, PhonesIgnoreRequestsButOneModelGetsItsOwnSize) {
  device->PlayPhone();
  EXPECT_FALSE(Apply(1280, 720, true));
  device->system.deviceModel = "samsung SAMSUNG-SM-N915A";
  // For this model the requested 1280x720 is replaced by 2560x1440.
  EXPECT_TRUE(Apply(1280, 720, true));
  RunFrames();
  EXPECT_EQ(ScreenResolution::Current(), ScreenResolution(2560, 1440));
}

TEST_F(ScreenTest, AnUnknownDensityWarnsOncePerRunOfBadReadings) {
  std::vector<float> readings;
  // A reading of 0 is answered with 72. The second zero in a row stays quiet, and the good 96 in
  // between lets the last zero warn again, which makes two warnings.
  for (const float dpi : {0.0F, 0.0F, 96.0F, 0.0F}) {
    device->display.dpi = dpi;
    readings.push_back(ScreenResolution::DPI());
  }
  EXPECT_THAT(readings, ElementsAre(72, 72, 96, 72));
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), SizeIs(2));
}

TEST_F(ScreenTest, SizesAreListedOnceAndFilteredByAspect) {
  device->display.resolutions = {{1280, 720, 60}, {1280, 1024}, {1280, 720, 75}, {3440, 1440}};
  auto sizes = ScreenResolution::FullScreens();
  // The two entries of 1280x720 differ only in their third value and are listed as one size.
  EXPECT_THAT(sizes, SizeIs(3));
  std::erase_if(sizes, std::not_fn(DefaultFilterWithNative));
  // 1280x1024, with an aspect of 1.25, is the one filtered out.
  EXPECT_THAT(sizes, ElementsAre(ScreenResolution(1280, 720), ScreenResolution(3440, 1440)));

  // 1366 / 768 is about 1.779 rather than 1.778, so the match has to allow for rounding. 1024 /
  // 600, about 1.707, passes for 1.7 below, but 1.25 does not pass for 1.333.
  EXPECT_TRUE(Is16By9(1366, 768));
  EXPECT_TRUE(MatchAspectWithRoundedPrecision(1024, 768, ASPECT_FOUR_BY_THREE));
  EXPECT_TRUE(MatchAspectWithRoundedPrecision(1680, 1050, ASPECT_SIXTEEN_BY_TEN));
  EXPECT_TRUE(MatchAspectWithRoundedPrecision(1024, 600, ASPECT_SEVENTEEN_BY_TEN));
  EXPECT_FALSE(MatchAspectWithRoundedPrecision(1280, 1024, ASPECT_FOUR_BY_THREE));
}

TEST_F(ScreenTest, SizesCompareByWidthThenHeightAndNeverByAspect) {
  ScreenResolution stretched(1920, 1080);
  stretched.Aspect = 2;
  const std::hash<ScreenResolution> hash;
  EXPECT_EQ(stretched, ScreenResolution(1920, 1080));
  // The hash leaves the aspect out as equality does; otherwise equal sizes could land in different
  // buckets.
  EXPECT_EQ(hash(stretched), 1080 + 7 * 1920);
  EXPECT_LT(ScreenResolution(1280, 720), ScreenResolution(1280, 800));
  EXPECT_LT(ScreenResolution(1280, 800), ScreenResolution(1920, 1080));
  EXPECT_EQ(ScreenResolution(2560, 1440).ToString(), "2560x1440");
  EXPECT_EQ(ScreenResolution(800, 0).Aspect, std::numeric_limits<float>::infinity());

  device->display.resolutions.clear();
  const ScreenResolution none = ScreenResolution::Native();
  // With no sizes listed the aspect is 0, not the NaN that 0 / 0 would give.
  EXPECT_THAT((std::tuple{none.Width, none.Height, none.Aspect}), testing::FieldsAre(0, 0, 0));
}

TEST_F(ScreenTest, SizeLimitsAreInclusiveAndFourKIsStrict) {
  EXPECT_TRUE(IsResolutionSizeValid(1024, 720));
  EXPECT_FALSE(IsResolutionSizeValid(1023, 720));
  EXPECT_FALSE(IsResolutionSizeValid(1024, 719));
  // The width must exceed 3600 and the height 1800, both at once. The first and last rows each sit
  // exactly on one limit and fail.
  for (const auto& [width, height, is4K] :
       {std::tuple{3600, 2160, false}, {3601, 1801, true}, {3840, 1800, false}}) {
    device->display.width = width;
    device->display.height = height;
    EXPECT_EQ(Is4K(), is4K) << width << "x" << height;
  }
}

TEST_F(ScreenTest, WithoutHandlersTheSizeIsAskedForAtOnceAndTheCommandEndsAFrameLater) {
  const RoutineHandle change = Start(Make<SetResolutionCommand>(1920, 1080, true));
  // The first step has already made the request, but the command goes on until the next frame,
  // when the size is in effect.
  EXPECT_TRUE(change.IsRunning());
  RunFrames();
  EXPECT_EQ(ScreenResolution::Current(), ScreenResolution(1920, 1080));
  EXPECT_FALSE(change.IsRunning());

  const RoutineHandle none = Start(Make<SetResolutionCommand>(1920, 1080, true));
  EXPECT_FALSE(none.IsRunning()) << "the size is in effect already";
}

TEST_F(ScreenTest, QualityChangesAreReportedAndTheNamesAreSetOnce) {
  // A level past the end counts as the highest, which is in effect at the start, so no change is
  // reported. Likewise, -1 reports none once level 0 is set.
  EXPECT_FALSE(QualityUtil::Apply(runtime::DisplaySettings::kHighestQuality + 1, true))
      << "the highest already";
  EXPECT_TRUE(QualityUtil::Apply(0, true));
  EXPECT_FALSE(QualityUtil::Apply(0, true));
  EXPECT_FALSE(QualityUtil::Apply(-1, true));
  QualityUtil::SetAvailableQualities({"Low"});
  QualityUtil::SetAvailableQualities({"High"});
  EXPECT_THAT(*QualityUtil::AvailableQualities(), ElementsAre("Low"));
}

}  // namespace
}  // namespace ScreenResolutionUtil
