/*
 * Checks components that answer to the device they run on: window size, screen insets,
 * orientation, platform and links. A test changes the simulated device or the configuration, runs
 * a few frames so that the components can notice, and reads the result back from the device, the
 * stored settings or the scene. Components look for changes as frames pass, so the frames between
 * a change and its check are needed.
 */
#include "runtime/device/application.h"
#include "runtime/device/files.h"
#include "screen_test.h"
#include "shell/app/app_commands.h"
#include "shell/app/app_components.h"
#include "shell/screen/safe_area.h"
#include "shell/screen/screen_logger.h"
#include "shell/screen/screen_settings.h"
#include "storage/settings/prefs.h"
#include "theme/kit.h"

namespace {

using ScreenComponents = ScreenTest;

class SizeListener : public Component, public IScreenChangeSettingListener {
 public:
  void Handle() override { ++calls; }

  int calls = 0;
};

TEST_F(ScreenComponents, EveryChangeOfSizeIsStoredAndAnnouncedOnce) {
  const auto& listener = Spawn<SizeListener>();
  Spawn<WatchForScreenSettingsChange>();
  RunFrames(3);
  device->display.width = 1400;
  RunFrames(3);
  // One call for the size found at the start and one for the new width; the frames without a
  // change add none.
  EXPECT_EQ(listener.calls, 2);
  EXPECT_EQ(Prefs().Screen.Get().Resolution, ScreenResolution(1400, 720));
  EXPECT_TRUE(Prefs().Screen.Get().IsWindowed);

  // Width, height and window mode all change here, yet the listener hears of it once.
  RunToEnd(Make<SetResolutionCommand>(1920, 1080, true));
  RunFrames(3);
  EXPECT_EQ(listener.calls, 3);
  EXPECT_FALSE(Prefs().Screen.Get().IsWindowed);

  const auto closest = WatchForScreenSettingsChange::getClosestSupportedResolution;
  // The answer is smaller than the size asked for in both directions, while a size that is itself
  // supported comes back unchanged.
  EXPECT_EQ(closest({1920, 1000}), ScreenResolution(1600, 900));
  EXPECT_EQ(closest({800, 600}), ScreenResolution(800, 600));
}

TEST_F(ScreenComponents, TheSafeRectangleFollowsTheInsetsInPixelsAtAnyAspect) {
  SpawnService<SafeAreaManager>();
  const theme::Box area = theme::ScreenCanvas(*main, "Canvas").Stack();
  // Shares of each inset to keep, in the order left, bottom, right, top. Left is ignored and right
  // is halved, 60 * 0.5 = 30, so at 2340 by 1080 the area runs from (0, 20) to (2310, 1070).
  area.Add<SafeAreaTransform>().percentages = {0, 1, 0.5F, 1};
  device->display.insets = {.left = 44, .bottom = 20, .right = 60, .top = 10};

  for (const Vector2& size : {Vector2(2340, 1080), Vector2(2048, 1536)}) {
    device->display.width = static_cast<int>(size.x);
    device->display.height = static_cast<int>(size.y);
    RunFrames(3);
    const Rect covered = area.Rectangle().ScreenRect();
    EXPECT_LT(glm::distance(covered.Min(), Vector2(0, 20)), 0.1F);
    EXPECT_LT(glm::distance(covered.Max(), size - Vector2(30, 10)), 0.1F);
  }
}

TEST_F(ScreenComponents, TheOrientationIsForcedForOneFrameAndThenFreeWithinItsKind) {
  using enum runtime::ScreenOrientation;
  device->PlayPhone();
  Spawn<GameScreenOrientation>();
  // Stops at the frame in which the component acts, since the forced orientation lasts only until
  // the next one.
  ASSERT_TRUE(RunUntil([&] { return !device->settings.autoRotation.portrait; }));
  EXPECT_EQ(device->settings.orientation, LandscapeLeft);
  RunFrames();
  EXPECT_EQ(device->settings.orientation, AutoRotation);
  EXPECT_TRUE(device->settings.autoRotation.landscapeRight);
}

TEST_F(ScreenComponents, EachModeTurnsTheScreenIntoItsKindAndKeepsEitherWayUp) {
  using enum runtime::ScreenOrientation;
  using Mode = GameScreenOrientation::Mode;
  struct Case {
    Mode mode;
    runtime::ScreenOrientation before;
    runtime::ScreenOrientation forced;
  };
  const runtime::AutoRotation lying{.portrait = false, .portraitUpsideDown = false};
  const runtime::AutoRotation standing{.landscapeLeft = false, .landscapeRight = false};
  device->PlayPhone();
  // A screen already of the wanted kind keeps its way up. Otherwise it is turned to LandscapeLeft
  // or Portrait.
  for (const auto& [mode, before, forced] : {Case{Mode::Landscape, Portrait, LandscapeLeft},
                                             {Mode::Landscape, LandscapeRight, LandscapeRight},
                                             {Mode::Portrait, LandscapeLeft, Portrait},
                                             {Mode::Portrait, PortraitUpsideDown, PortraitUpsideDown}}) {
    // Each case ends in automatic rotation with two directions ruled out, so both settings are
    // reset before the next.
    device->settings.orientation = before;
    device->settings.autoRotation = {};
    const runtime::AutoRotation allowed = mode == Mode::Landscape ? lying : standing;
    Spawn<GameScreenOrientation>().aspectMode = mode;
    ASSERT_TRUE(RunUntil([&] { return device->settings.autoRotation == allowed; }));
    EXPECT_EQ(device->settings.orientation, forced);
    RunFrames();
    EXPECT_EQ(device->settings.orientation, AutoRotation);
  }
}

TEST_F(ScreenComponents, LoggedMessagesShowForFiveSecondsEach) {
  ScreenLogger::Log("Twice");
  RunSeconds(3);
  ScreenLogger::Log("Twice");
  // Six seconds in, the first message has run out at 5, while the second, logged at 3, stays until
  // 8. Three seconds later both are gone.
  RunSeconds(3);
  EXPECT_TRUE(Shown("Twice"));
  RunSeconds(3);
  EXPECT_FALSE(Shown("Twice"));
  EXPECT_TRUE(Shown("Showing Screen Logger"));
}

TEST_F(ScreenComponents, ObjectsLeaveByPlatformAndInDemoBuilds) {
  using enum runtime::RuntimePlatform;
  // Written before the components are spawned, so that the demo setting is there when they start.
  runtime::ReplaceFile(folder.Path() / "game.cfg", "DemoBuild = true");
  runtime::Application::SetConfigPath(folder.Path() / "game.cfg");
  Ref<RemoveOnPlatform> here;
  Ref<RemoveOnPlatform> elsewhere;
  Assemble([&] {
    (here = Spawn<RemoveOnPlatform>())->platforms = {Android, LinuxPlayer};
    (elsewhere = Spawn<RemoveOnPlatform>())->platforms = {Android};
  });
  const Ref always = Spawn<DestroyOnStartup>();
  const Ref hidden = Spawn<DisableOnDemoBuild>();
  const Ref destroyed = Spawn<DisableOnDemoBuild>();
  destroyed->ShouldDestroy = true;
  RunFrames(2);

  EXPECT_TRUE(elsewhere);
  // A reference turns false once its object is destroyed. The component that lists only Android
  // stays, as the tests run on another platform.
  EXPECT_FALSE(here || always || destroyed);
  // Without ShouldDestroy the object is only switched off, so it can still be reached.
  EXPECT_FALSE(hidden->sceneObject().ActiveSelf());
}

TEST_F(ScreenComponents, LinksGoToTheDeviceUnlessAButtonHasNone) {
  auto& button = Spawn<OpenURLButton>();
  // An empty address opens nothing, which is why the device lists two links after three requests.
  button.OpenMoreInfoUrl("");
  button.OpenMoreInfoUrl("https://lodge.example");
  RunToEnd(Make<OpenPlatformStore>("com.hfi.halcyon"));
  EXPECT_THAT(device->openedUrls,
              testing::ElementsAre("https://lodge.example", "market://details?id=com.hfi.halcyon"));
}

}  // namespace
