#pragma once

#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>

struct SDL_Window;

namespace runtime {

/// A window with a current OpenGL ES 3.0 context. One at a time.
class GlWindow {
 public:
  enum class Kind {
    OnScreen,
    /// Needs no display, and is never seen.
    Offscreen,
  };
  enum class Opening {
    /// Before the constructor returns, with the context current on the calling thread.
    Now,
    /// On a worker, while the caller goes on: loading the driver takes most of a start. The window is
    /// usable once `Wait` has returned, and until then only its destructor may be called.
    Ahead,
  };

  /// Throws NotSupportedException, with a one-line reason for the user, when there is no display; and
  /// then, or from `Wait` when it was opened ahead, when there is no usable OpenGL. The thread that makes
  /// it is the one that reads the window's events.
  GlWindow(Kind kind, const std::string& title, int width, int height, Opening opening = Opening::Now);
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow();

  /// Waits until the window is open and makes its context current on this thread. Cheap once it has
  /// returned.
  void Wait();

  SDL_Window* Handle() const { return window.get(); }
  /// Shows what was drawn.
  void Present();

 private:
  /// Calls `driverLoaded` once the driver has been loaded, or could not be.
  void open(Kind kind, const std::string& title, int width, int height,
            const std::function<void()>& driverLoaded = {});

  struct VideoSystem {
    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();

    Kind kind;
  };

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  /// Of a window opened ahead, until it has been waited for.
  std::future<void> opening;
  /// Why a window opened ahead could not be, for every later `Wait`.
  std::exception_ptr failure;
};

/// Returns once no window that is being opened ahead is still loading its graphics driver; at once when none
/// is. Loading the driver takes most of the time to the first picture, and it runs slower beside other heavy
/// work of the same process, so work on a worker that the first picture does not need can wait here first.
void WaitWhileDriversLoad();

}  // namespace runtime
