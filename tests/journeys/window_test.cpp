/*
 * Runs the app in a real window on a virtual X server and checks the pixels it draws in answer to
 * real mouse and keyboard input. VirtualDesktop owns the server, sends input through xdotool and
 * reads colours from the file in which the server keeps its screen. The app runs as a separate
 * process, so nothing tells a test when a frame is done, and Eventually polls the screen instead.
 * Each test first waits for a sign that the app has drawn, as input sent earlier could be lost.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "runtime/device/files.h"
#include "support/drive_client.h"
#include "support/temporary_folder.h"

namespace {

using runtime::Pixel;

/// An X server that keeps its screen in a file, with a mouse that can be moved from outside.
class VirtualDesktop {
 public:
  static constexpr std::size_t kWidth = 1280;
  static constexpr std::size_t kHeight = 720;

  // The body runs before the members are destroyed, so the server has ended by the time its folder
  // goes.
  ~VirtualDesktop() {
    server.Terminate();
    server.Wait();
  }

  ChildProcess::Options Session() const {
    // SDL's link to the desktop bus leaks. The app's own memory is checked in the journeys without a window.
    return {.environment = {{"DISPLAY", display},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", ""},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"LSAN_OPTIONS", "detect_leaks=0"}}};
  }

  void Perform(std::vector<std::string> action) const {
    action.insert(action.begin(), {"/usr/bin/env", "xdotool"});
    // The wait ensures that the input has been sent before the test looks at the screen.
    EXPECT_EQ(ChildProcess(action, Session()).Wait(), 0);
  }

  /// From the top left.
  Pixel At(std::size_t x, std::size_t y) const { return pixelOf(readScreen(), x, y); }

  /// Whether any pixel of a stretch of one row is nearly white, as text is.
  bool ShowsInk(std::size_t fromX, std::size_t toX, std::size_t y) const {
    // The screen is read once for the whole stretch, so its pixels come from one reading and the
    // file is not loaded again for each.
    const std::string dump = readScreen();
    for (std::size_t x = fromX; x < toX; ++x) {
      // Blue alone decides, because a warm colour can be bright in red and still low in blue.
      if (pixelOf(dump, x, y).b > 180) return true;
    }
    return false;
  }

 private:
  std::string readScreen() const { return runtime::ReadFile(folder.Path() / "Xvfb_screen0"); }

  static Pixel pixelOf(const std::string& dump, std::size_t x, std::size_t y) {
    // Counting back from the end passes over the file's header, whatever its length. The last
    // pixel, x = 1279 and y = 719, gives (720 - 719) * 1280 - 1279 = 1, so it starts four bytes
    // before the end.
    const std::size_t blue = dump.size() - 4 * ((kHeight - y) * kWidth - x);
    // If the file is shorter than the picture, the unsigned index wraps to a huge one and at()
    // throws instead of reading stray memory.
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(dump.at(index)); };
    return {byte(blue + 2), byte(blue + 1), byte(blue), 255};
  }

  // The order of these members matters: the server is given the folder's path, and the display's
  // name is read from the server.
  TemporaryFolder folder;
  // With -displayfd 1 the server picks a free display number itself and writes it to its standard
  // output once it is ready.
  ChildProcess server{{"/usr/bin/env", "Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen",
                       "0", "1280x720x24", "-fbdir", folder.Path().string()}};
  std::string display = ":" + server.ReadLine().value();
};

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + ChildProcess::kPatience;
  // The condition is tried before the deadline is looked at, so it is tested at least once.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

TEST(Window, DrawsFollowsTheMouseAndQuitsWhenAsked) {
  const VirtualDesktop desktop;
  const TemporaryFolder data;
  // The mouse waits in the corner, away from the boxes, so that the first brightness is measured
  // without a glow.
  desktop.Perform({"mousemove", "5", "5"});
  ChildProcess lodge({ProgramPath("lodge"), "--scene", "Showroom", "--data-dir", data.Path().string()},
                     desktop.Session());

  const auto besideTheLastBox = [&] { return desktop.At(1207, 310).r; };
  // The screen is black until the app draws, so any red at this point shows that the scene is
  // there.
  ASSERT_TRUE(Eventually([&] { return besideTheLastBox() > 0; }));
  const int unlit = besideTheLastBox();

  desktop.Perform({"mousemove", "1110", "300"});
  EXPECT_TRUE(Eventually([&] { return besideTheLastBox() > unlit + 20; }))
      << "The box under the mouse glows.";
  desktop.Perform({"mousemove", "1110", "560"});
  // The glow has to vanish completely, back to the very value measured before.
  EXPECT_TRUE(Eventually([&] { return besideTheLastBox() == unlit; }));

  lodge.Terminate();
  EXPECT_EQ(lodge.Wait(), 0);
}

TEST(Window, RealClicksAndKeysReachTheWidgets) {
  const VirtualDesktop desktop;
  const TemporaryFolder data;
  ChildProcess lodge({ProgramPath("lodge"), "--scene", "Gallery", "--data-dir", data.Path().string()},
                     desktop.Session());
  const auto showsBar = [&] { return desktop.ShowsInk(32, 145, 690); };
  const auto showsControls = [&] { return desktop.ShowsInk(32, 165, 48); };
  // The stretch begins well inside the field, so a short text leaves it empty while twenty wide
  // letters reach it.
  const auto fieldIsFull = [&] { return desktop.ShowsInk(1100, 1200, 182); };
  ASSERT_TRUE(Eventually(showsBar));
  ASSERT_FALSE(showsControls());

  desktop.Perform({"mousemove", "586", "688", "click", "1"});
  ASSERT_TRUE(Eventually(showsControls));
  ASSERT_FALSE(fieldIsFull());

  desktop.Perform({"mousemove", "1051", "182", "click", "1", "type", std::string(20, 'W')});
  ASSERT_TRUE(Eventually(fieldIsFull));
  desktop.Perform({"key", "ctrl+a", "BackSpace"});
  EXPECT_TRUE(Eventually([&] { return !fieldIsFull(); }));
}

TEST(Window, RealWheelDragsAndTabsReachTheWidgets) {
  const VirtualDesktop desktop;
  const TemporaryFolder data;
  ChildProcess lodge({ProgramPath("lodge"), "--scene", "Gallery", "--data-dir", data.Path().string()},
                     desktop.Session());
  ASSERT_TRUE(Eventually([&] { return desktop.ShowsInk(32, 145, 690); }));

  // The list of matches is a little taller than its view: the wheel brings its bar to the end.
  const auto barIsAtTheTop = [&] { return desktop.At(774, 250).r > 60; };
  const auto barIsAtTheEnd = [&] { return desktop.At(774, 620).r > 60; };
  desktop.Perform({"mousemove", "685", "688", "click", "1"});
  // Both ends are checked, since a view that is bright all over would pass a check of the top
  // alone.
  ASSERT_TRUE(Eventually([&] { return barIsAtTheTop() && !barIsAtTheEnd(); }));
  // In X, button 5 is one notch of the wheel downwards, and --repeat 5 turns it five times.
  desktop.Perform({"mousemove", "400", "420", "click", "--repeat", "5", "5"});
  EXPECT_TRUE(Eventually(barIsAtTheEnd));

  // Dragging the music slider's handle past its end fills the whole track.
  const auto trackIsShown = [&] { return desktop.At(700, 370).r > 200; };
  const auto trackIsFull = [&] { return desktop.At(795, 370).r > 200; };
  desktop.Perform({"mousemove", "586", "688", "click", "1"});
  ASSERT_TRUE(Eventually([&] { return trackIsShown() && !trackIsFull(); }));
  // The pointer is let go at 850, beyond the point at 795 where a full track is looked for.
  desktop.Perform({"mousemove", "751", "370", "mousedown", "1", "mousemove", "780", "372", "mousemove", "850",
                   "370", "mouseup", "1"});
  EXPECT_TRUE(Eventually(trackIsFull));

  // Tab leads from the name to the password, which takes what is typed next.
  const auto passwordIsLong = [&] { return desktop.ShowsInk(1000, 1200, 264); };
  ASSERT_FALSE(passwordIsLong());
  desktop.Perform({"mousemove", "1051", "182", "click", "1", "key", "Tab", "type", std::string(20, 'W')});
  EXPECT_TRUE(Eventually(passwordIsLong));
  // The name field must have stayed empty here, which shows that the letters went to the password
  // alone.
  EXPECT_FALSE(desktop.ShowsInk(1100, 1200, 182));
}

}  // namespace
