#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "runtime/core/event.h"
#include "runtime/device/desktop_device.h"
#include "runtime/device/window_input.h"
#include "runtime/render/frame_renderer.h"
#include "runtime/render/gl_window.h"

struct SDL_Cursor;
struct SDL_WindowEvent;

namespace runtime {

/// The desktop with the app's window on it. In each frame it reports what the user did, and draws the screen
/// if that has changed. Make it once the runtime exists.
class WindowDevice : public DesktopDevice {
 public:
  /// The size is in the desktop's points. The window opens while the app starts. Throws as `GlWindow` does,
  /// here or from `Open`.
  WindowDevice(const std::string& title, int width, int height,
               const std::optional<std::filesystem::path>& dataFolder);

  /// Waits until the window is open, once; call it when the app has started. Frames wait for it too.
  void Open();
  /// Sleeps for what is left of the frame at the app's frame rate, or at a lower one while nothing happens.
  void WaitForNextFrame();

  std::optional<std::string> ClipboardText() const override;
  bool SetClipboardText(const std::string& text) override;
  void SetResolution(int width, int height, WindowMode mode) override;
  void SetCursor(const CursorImage* image) override;
  void ClearToBlack() override;
  void ApplySettings() override;

 private:
  int frameRate() const;
  void poll();
  void handle(const SDL_WindowEvent& event);
  void draw();
  void readDisplay();

  Resolution requestedSize;
  GlWindow window;
  /// Once the window is open.
  std::optional<FrameRenderer> renderer;
  std::optional<WindowInput> input;
  std::unique_ptr<SDL_Cursor, void (*)(SDL_Cursor*)> cursor;
  std::chrono::steady_clock::time_point nextFrame;
  bool clearsOnOpening = false;
  /// Frames since the last event, or picture that changed more than small areas.
  int quietFrames = 0;
  std::uint64_t presentedRevision = 0;
  Subscription polling;
  Subscription drawing;
};

}  // namespace runtime
