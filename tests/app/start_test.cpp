#include "app/start.h"

#include "engine/screen/quality_util.h"
#include "runtime/device/screen.h"
#include "runtime/scene/scenes.h"
#include "storage/settings/prefs.h"
#include "support/runtime_test.h"

namespace {

namespace Screen = runtime::Screen;
using hfi::core::video::settings::ScreenSettings;
using runtime::WindowMode;

/// The app started on a desktop, and started again as if it had been quit: the window opens at its usual size
/// and the display has forgotten what the app asked of it.
class AppStartTest : public RuntimeTest {
 protected:
  /// The window opens "Main"; a scene of its own comes after the app's start-up.
  void Launch(const std::string& scene = "Table") {
    runtime::Scenes::Register("Table", [](SceneObject&) {});
    app::Start({.firstScene = scene}, device, app::Sound::Silent);
    ASSERT_TRUE(RunUntil([&] { return runtime::Scenes::ActiveName() == scene; }));
    RunFrames(5);
  }

  void Relaunch(const std::string& scene = "Table") {
    Restart();
    device->display.width = 1280;
    device->display.height = 720;
    device->display.mode = WindowMode::Windowed;
    device->settings = {};
    Launch(scene);
  }

  void Choose(int width, int height, WindowMode mode) {
    Screen::SetResolution(width, height, mode);
    const ScreenSettings chosen{.Resolution = {width, height}, .IsWindowed = mode == WindowMode::Windowed};
    ASSERT_TRUE(RunUntil([&] { return Prefs().Screen.Get() == chosen; }));
  }
};

TEST_F(AppStartTest, ARestartKeepsTheScreenAndTheQualityLevelThatWereChosen) {
  Launch();
  EXPECT_EQ(Screen::QualityLevel(), runtime::DisplaySettings::kHighestQuality);
  Choose(1600, 900, WindowMode::Windowed);
  EXPECT_TRUE(QualityUtil::Apply(0, true));

  Relaunch("Main");
  EXPECT_EQ(ScreenResolution::Current(), ScreenResolution(1600, 900));
  EXPECT_FALSE(Screen::IsFullScreen());
  EXPECT_EQ(Screen::QualityLevel(), 0);
  EXPECT_EQ(Prefs().Screen.Get(), (ScreenSettings{.Resolution = {1600, 900}, .IsWindowed = true}));

  Choose(1920, 1080, WindowMode::FullScreen);
  Relaunch();
  EXPECT_EQ(ScreenResolution::Current(), ScreenResolution(1920, 1080));
  EXPECT_TRUE(Screen::IsFullScreen());
}

}  // namespace
