/*
 * Shows the app in an SDL window drawn with OpenGL ES. The window may still be in the making when
 * the constructor returns, so methods that need it call Open, which waits and finishes the setup
 * once, or do nothing until then; an existing renderer marks it as open. Each frame's Poll event
 * handles input and window events, and its Draw event presents a changed picture. Both reset a
 * count of quiet frames, by which WaitForNextFrame slows down when nothing moves.
 */
#include "runtime/device/window_device.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <thread>
#include <tuple>

#include "runtime/core/format.h"
#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/device/application.h"
#include "runtime/input/input_feed.h"
#include "runtime/render/screen_capture.h"

namespace runtime {

namespace {

constexpr Resolution kSmallestWindow{640, 360};
constexpr int kDefaultFrameRate = 60;
constexpr int kRestingFrameRate = 24;
constexpr int kQuietFramesUntilRest = 120;

/// One entry for each landscape size that fits the desktop, from small to large.
std::vector<Resolution> ResolutionsOf(int screen) {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(screen, &desktop) != 0) return DisplayInfo().resolutions;

  // Some desktops list only the mode that they are in, so the usual window sizes are always offered.
  std::vector<Resolution> sizes = DisplayInfo().resolutions;
  for (int index = 0; index < SDL_GetNumDisplayModes(screen); ++index) {
    if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(screen, index, &mode) == 0) {
      sizes.push_back({mode.w, mode.h});
    }
  }
  std::erase_if(sizes, [&](Resolution size) { return size.width > desktop.w || size.height > desktop.h; });
  // Everything larger is gone by now, so after the sort the desktop's own size comes last, and the
  // list is not empty.
  sizes.push_back({desktop.w, desktop.h});
  std::ranges::sort(sizes, {}, [](Resolution size) { return std::tuple(size.width, size.height); });
  // Only width and height were taken from the modes, so 1920x1080 at 60 and at 144 Hz become one
  // entry.
  sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
  for (Resolution& size : sizes) {
    size.refreshRate = desktop.refresh_rate > 0 ? desktop.refresh_rate : size.refreshRate;
  }
  return sizes;
}

SDL_Cursor* MakeCursor(CursorImage image) {
  // The surface borrows the pixels without copying them, so the image must outlive it. A row of 32
  // pixels takes 128 bytes.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32, image.width * 4,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  return SDL_CreateColorCursor(surface.get(), image.hotSpotX, image.hotSpotY);
}

void ReportFocus(bool focused) {
  InputFeed::Focus(focused);
  Application::NotifyFocus(focused);
}

}  // namespace

WindowDevice::WindowDevice(const std::string& title, int width, int height,
                           const std::optional<std::filesystem::path>& dataFolder)
    : DesktopDevice(dataFolder),
      requestedSize{width, height},
      window(GlWindow::Kind::OnScreen, title, width, height, GlWindow::Opening::Ahead),
      cursor(nullptr, SDL_FreeCursor),
      polling(FrameEvent(FramePhase::Poll).Subscribe([this] { poll(); })),
      drawing(FrameEvent(FramePhase::Draw).Subscribe([this] { draw(); })) {
  // What the app lays itself out for until the window can say. The desktop is asked only then: the window
  // is being made on another thread.
  display.width = width;
  display.height = height;
  display.dpi = 0;
  display.resolutions = {requestedSize};
  // A capture may be asked for before the first frame, so it opens the window itself.
  SetScreenSource([this] {
    Open();
    return renderer->Capture();
  });
}

void WindowDevice::Open() {
  if (renderer) return;
  window.Wait();
  // From here on the device counts as open. ApplySettings and ClearToBlack do their work below
  // only because the renderer exists by now.
  renderer.emplace();
  input.emplace(window.Handle());
  // A window requested below the usual minimum may keep its size: 320x568 gives a minimum of
  // 320x360.
  SDL_SetWindowMinimumSize(window.Handle(), std::min(requestedSize.width, kSmallestWindow.width),
                           std::min(requestedSize.height, kSmallestWindow.height));
  system.graphics.deviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  readDisplay();
  WindowDevice::ApplySettings();
  if (clearsOnOpening) {
    ClearToBlack();
  }
}

// Moves the deadline on by one frame's length, 16,666,666 ns at 60 frames per second, so the time
// spent on the frame itself shortens the sleep.
void WindowDevice::WaitForNextFrame() {
  using namespace std::chrono_literals;
  // A late frame is not made up for by hurrying the next ones.
  nextFrame = std::max(nextFrame + 1'000'000'000ns / frameRate(), std::chrono::steady_clock::now());
  std::this_thread::sleep_until(nextFrame);
}

int WindowDevice::frameRate() const {
  // Zero or less stands for the default rate, which also keeps WaitForNextFrame from dividing by
  // zero.
  const int rate = settings.targetFrameRate > 0 ? settings.targetFrameRate : kDefaultFrameRate;
  // The lower of the two, so that resting does not speed up an app that asked for 15.
  return quietFrames < kQuietFramesUntilRest ? rate : std::min(rate, kRestingFrameRate);
}

void WindowDevice::poll() {
  Open();
  // Counted no further than the limit, so it cannot overflow however long the app rests. Any event
  // below starts it anew.
  quietFrames = std::min(quietFrames + 1, kQuietFramesUntilRest);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    quietFrames = 0;
    input->Handle(event);
    if (event.type == SDL_WINDOWEVENT) {
      handle(event.window);
    } else if (event.type == SDL_QUIT) {
      Application::Quit();
    } else if (event.type == SDL_APP_LOWMEMORY) {
      Application::NotifyLowMemory();
    }
  }
  input->FollowTextFocus();
}

void WindowDevice::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return readDisplay();
    case SDL_WINDOWEVENT_EXPOSED:
      return InvalidatePicture();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return ReportFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return ReportFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return Application::NotifyPause(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return Application::NotifyPause(false);
    default:
      return;
  }
}

void WindowDevice::draw() {
  Open();
  // A change within small areas alone, as a caret's blink, foretells no motion: the frames keep resting.
  const bool changedAnywhere = ChangedAnywhereSince(presentedRevision);
  // While the app is paused, the presented revision stays behind, so changes made meanwhile still
  // count at the first drawing afterwards.
  if (!Application::IsPaused() && renderer->UpdateWindow()) {
    if (changedAnywhere) quietFrames = 0;
    presentedRevision = PictureRevision();
    window.Present();
  }
}

void WindowDevice::readDisplay() {
  SDL_GL_GetDrawableSize(window.Handle(), &display.width, &display.height);
  display.width = std::max(display.width, 1);
  display.height = std::max(display.height, 1);
  // The desktop kind of full screen that SetResolution asks for contains this bit as well.
  const bool isFullScreen = (SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_FULLSCREEN) != 0;
  display.mode = isFullScreen ? WindowMode::FullScreen : WindowMode::Windowed;

  const int screen = SDL_GetWindowDisplayIndex(window.Handle());
  if (SDL_GetDisplayDPI(screen, &display.dpi, nullptr, nullptr) != 0) {
    display.dpi = 0;
  }
  display.resolutions = ResolutionsOf(screen);
  InvalidatePicture();
}

std::optional<std::string> WindowDevice::ClipboardText() const {
  // Nothing can have been copied to paste before the window shows.
  if (!renderer) return std::nullopt;
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  // SDL answers with an empty text when it fails or has none; both count as nothing to paste.
  if (!text || *text == '\0') return std::nullopt;
  return text.get();
}

bool WindowDevice::SetClipboardText(const std::string& text) {
  Open();
  return SDL_SetClipboardText(text.c_str()) == 0;
}

void WindowDevice::SetResolution(int width, int height, WindowMode mode) {
  // Full screen keeps the desktop's mode: everything is laid out for any size, and drawn sharp at that one.
  Open();
  const Uint32 fullScreen = mode == WindowMode::FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
  // A refusal is only logged, since readDisplay records at the end which mode the window really
  // has.
  if (SDL_SetWindowFullscreen(window.Handle(), fullScreen) != 0) {
    Log::Warning(Format("Could not change the window mode: {0}", SDL_GetError()));
  }
  if (mode == WindowMode::Windowed) {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.Handle(), &pixels.x, &pixels.y);
    // The size is given in pixels, but SDL sets it in points. Where 1280 points show 2560 pixels,
    // a width of 1920 becomes 1920 * 1280 / 2560 = 960. Zero pixels are raised to 1 for the
    // division.
    const glm::ivec2 size = glm::ivec2(width, height) * points / glm::max(pixels, 1);
    SDL_SetWindowSize(window.Handle(), size.x, size.y);
  }
  readDisplay();
}

void WindowDevice::SetCursor(const CursorImage* image) {
  Open();
  // Freeing the cursor in use makes SDL fall back to its default, so the old one can go first. One
  // that could not be made is null and gives the arrow too.
  cursor.reset(image ? MakeCursor(*image) : nullptr);
  SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
}

void WindowDevice::ClearToBlack() {
  // The window that is still opening is cleared as it opens.
  clearsOnOpening = !renderer;
  if (clearsOnOpening) return;
  // Framebuffer 0 is the window itself, whatever was bound before.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  window.Present();
  // The black frame is not the app's picture, so the next draw has to bring that back.
  InvalidatePicture();
}

void WindowDevice::ApplySettings() {
  // Applied as the window opens.
  if (!renderer) return;
  SDL_GL_SetSwapInterval(settings.verticalSync ? 1 : 0);
  SDL_ShowCursor(settings.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
  (settings.keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace runtime
