/*
 * Steps the app through time one frame at a time, on a test device and a clock that this code
 * alone advances. The constructor prepares renderer, seed, device and screen source before it
 * starts the app, then runs a first frame. From then on RunFrame does the stepping, and the other
 * running methods loop over it, so they must watch for a quit themselves. Log entries are gathered
 * on the side under a mutex, and one renderer serves both captures and timings.
 */
#include "drive/driven_app.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/start.h"
#include "runtime/core/guid.h"
#include "runtime/core/random.h"
#include "runtime/core/task.h"
#include "runtime/device/application.h"
#include "runtime/device/desktop_device.h"
#include "runtime/input/input_feed.h"
#include "runtime/net/http.h"
#include "runtime/net/network.h"
#include "runtime/render/screen_capture.h"

namespace drive {

namespace {

using namespace runtime;
namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60;
/// In the app's time.
constexpr double kPatienceSeconds = 40;
/// A wait that outlasts every animation is probably for another process, which needs real time to act.
constexpr double kHastySeconds = 10;
// Slept before each frame once RunUntil has waited kHastySeconds. The remaining 30 seconds of app
// time are 1800 frames, so they last at least 3.6 real seconds.
constexpr std::chrono::milliseconds kUnhurriedPause{2};
constexpr std::chrono::microseconds kNetworkPause{250};

DisplayInfo HandheldDisplay(Resolution size, float dpi) {
  return {.width = size.width,
          .height = size.height,
          .dpi = dpi,
          .mode = WindowMode::FullScreen,
          .resolutions = {size}};
}

// A size among the options replaces only the resolution; a handheld keeps the dpi of its class.
DisplayInfo DisplayFor(const app::Options& options) {
  switch (options.deviceClass) {
    case app::DeviceClass::Phone:
      return HandheldDisplay(options.size.value_or(Resolution{2340, 1080}), 400);
    case app::DeviceClass::Tablet:
      return HandheldDisplay(options.size.value_or(Resolution{2048, 1536}), 264);
    case app::DeviceClass::Desktop:
      return options.size ? DisplayInfo{.width = options.size->width, .height = options.size->height}
                          : DisplayInfo{};
  }
}

std::shared_ptr<TestDevice> MakeDevice(const app::Options& options, const fs::path& sandbox) {
  auto device = std::make_shared<TestDevice>(sandbox);
  if (options.dataFolder) {
    // The temporary device serves only to work out the folders.
    device->folders = DesktopDevice(options.dataFolder).folders;
    device->android.obbFolder = device->folders.data / "obb";
  }
  // Comes after the data folder, since that step replaces the whole set of folders, this one
  // included.
  if (options.assetsFolder) {
    device->folders.assets = *options.assetsFolder;
  }
  device->system.language = options.language;
  if (options.android) {
    device->PlayAndroid();
  }
  device->display = DisplayFor(options);
  return device;
}

}  // namespace

DrivenApp::ScratchFolder::ScratchFolder()
    : path(fs::temp_directory_path() / ("lodge-drive-" + Guid::NewGuid().ToString())) {
  fs::create_directory(path);
}

DrivenApp::ScratchFolder::~ScratchFolder() {
  // With an error code, a failed deletion does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// The listener is registered before the body runs, so what the app logs while it starts is
// recorded too. The mutex and both lists are declared ahead of it and thus exist by then.
DrivenApp::DrivenApp(const app::Options& options, Drawing drawing)
    : listening(Log::Listen([this](const LogEntry& entry) { record(entry); })),
      keepsToRealTime(options.realTime) {
  if (drawing == Drawing::Ahead) {
    renderer.emplace(GlWindow::Opening::Ahead);
  }
  // Must precede the start, or the random numbers drawn there would differ between runs with the
  // same seed.
  if (options.seed) {
    Random::Seed(*options.seed);
  }
  device = MakeDevice(options, sandbox.path);
  SetScreenSource([this] { return capture(); });
  app::Start(options, device, app::Sound::Silent);
  RunFrame();
}

void DrivenApp::RunFrame() {
  if (Application::HasQuit()) return;
  // Work elsewhere needs real time, which passes between frames, as in the window: none before the first.
  // The app's time then runs as fast as the wall clock's and no faster, the frames' own work included, so
  // that another process takes as long to answer as it would in use.
  const bool isFirst = clock->Elapsed() == 0;
  // Counted from the start of the last frame, so its work is included: after 10 ms of work some
  // 6.7 ms are left to wait, and after 20 ms none.
  const auto frameEnd = lastFrameStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                             std::chrono::duration<double>(kFrameSeconds));
  if (!isFirst && (keepsToRealTime || IsBackgroundWorkRunning())) {
    std::this_thread::sleep_until(frameEnd);
  } else if (!isFirst) {
    // Until the network has answered, and no longer than the frame.
    while (Network::IsTrafficInFlight() && std::chrono::steady_clock::now() < frameEnd) {
      AdvanceHttpTransfers();
      std::this_thread::sleep_for(kNetworkPause);
    }
  }
  lastFrameStart = std::chrono::steady_clock::now();
  clock->Advance(kFrameSeconds);
  player.RunFrame();
}

void DrivenApp::RunSeconds(double seconds) {
  // Rounds to whole frames: 0.5 seconds make 30, 0.005 seconds make none.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) {
    RunFrame();
  }
}

bool DrivenApp::RunUntil(const std::function<bool()>& condition) {
  const double start = clock->Elapsed();
  // Tested before the time limit, so a condition that already holds costs no frame, and one that
  // comes true in the last frame still counts.
  while (!condition()) {
    const double waited = clock->Elapsed() - start;
    // After a quit RunFrame no longer moves the clock, so without this check the wait would never
    // reach its limit.
    if (waited >= kPatienceSeconds || Application::HasQuit()) return false;
    if (waited >= kHastySeconds) {
      std::this_thread::sleep_for(kUnhurriedPause);
    }
    RunFrame();
  }
  return true;
}

void DrivenApp::DeliverInput() {
  while (InputFeed::Pending() && !Application::HasQuit()) {
    RunFrame();
  }
  // What a handler started, such as a dialog or a scene, shows in the frame after.
  RunFrame();
}

std::vector<std::string> DrivenApp::TakeErrors() {
  const std::scoped_lock lock(logMutex);
  return std::exchange(errors, {});
}

std::vector<std::string> DrivenApp::LogLines() {
  const std::scoped_lock lock(logMutex);
  return lines;
}

void DrivenApp::record(const LogEntry& entry) {
  const std::scoped_lock lock(logMutex);
  lines.push_back(entry.text);
  // Whatever is neither a plain entry nor a warning counts as an error.
  if (entry.type != LogType::Log && entry.type != LogType::Warning) {
    errors.push_back(entry.text);
  }
}

double DrivenApp::TimeRedraws(int pictures, bool moving, bool warm) {
  // Fetched before the timer starts, so that creating the renderer is not part of the result.
  OffscreenRenderer& drawing = offscreenRenderer();
  if (warm) {
    drawing.Redraw(moving);
  }
  const auto start = std::chrono::steady_clock::now();
  for (int picture = 0; picture < pictures; ++picture) {
    drawing.Redraw(moving);
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  // Without pictures the divisor is 1 instead of 0.
  return spent.count() / std::max(pictures, 1);
}

OffscreenRenderer& DrivenApp::offscreenRenderer() {
  if (!renderer) {
    renderer.emplace();
  }
  return *renderer;
}

TexturePtr DrivenApp::capture() { return offscreenRenderer().Capture(); }

}  // namespace drive
