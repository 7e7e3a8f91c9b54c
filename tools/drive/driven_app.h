#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "runtime/core/log.h"
#include "runtime/device/test_device.h"
#include "runtime/render/offscreen_renderer.h"
#include "runtime/runtime.h"

namespace drive {

/// The real app, on a device that records instead of acting and a clock that moves only with its frames.
/// Nothing is drawn until someone captures the screen, and unless asked, OpenGL is not even started until
/// then.
class DrivenApp {
 public:
  enum class Drawing {
    WhenAsked,
    /// OpenGL starts on a worker while the app does, as the window's does.
    Ahead,
  };

  /// Without a data folder among the options, the app gets a new one that is deleted at the end.
  explicit DrivenApp(const app::Options& options, Drawing drawing = Drawing::WhenAsked);

  /// Frames run as fast as they can, except that they keep to real time while the app waits for the network
  /// or for a worker, or always when the options ask for real time. None runs once the app has quit.
  void RunFrame();
  void RunSeconds(double seconds);
  /// False when `condition` still does not hold after a long wait.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
  /// Runs frames until the app has seen all that was reported to its input devices.
  void DeliverInput();

  /// Draws the whole screen this many times, as the window draws a picture that keeps changing or else one
  /// that has come to rest, and gives the mean time of a picture in milliseconds. When `warm`, a picture
  /// drawn first and left out of the time compiles what the screen needs and paints its glyphs and art.
  double TimeRedraws(int pictures, bool moving, bool warm = true);

  runtime::TestDevice& Device() { return *device; }
  /// The errors that were logged since the last call.
  std::vector<std::string> TakeErrors();
  /// All that has been logged so far.
  std::vector<std::string> LogLines();

 private:
  /// A folder that is deleted with this object.
  struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    std::filesystem::path path;
  };

  void record(const runtime::LogEntry& entry);
  runtime::OffscreenRenderer& offscreenRenderer();
  runtime::TexturePtr capture();

  std::mutex logMutex;
  std::vector<std::string> errors;
  std::vector<std::string> lines;
  runtime::Log::ListenerToken listening;
  bool keepsToRealTime;

  ScratchFolder sandbox;
  std::optional<runtime::OffscreenRenderer> renderer;
  std::shared_ptr<runtime::SteppedClock> clock = std::make_shared<runtime::SteppedClock>();
  /// On the wall clock.
  std::chrono::steady_clock::time_point lastFrameStart;
  std::shared_ptr<runtime::TestDevice> device;
  runtime::Runtime player{clock};
};

}  // namespace drive
