#pragma once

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

  /// Throws NotSupportedException, with a one-line reason for the user, when there is no display or no
  /// usable OpenGL.
  GlWindow(Kind kind, const std::string& title, int width, int height);

  SDL_Window* Handle() const { return window.get(); }
  /// Shows what was drawn.
  void Present();

 private:
  struct VideoSystem {
    explicit VideoSystem(Kind kind);
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem();

    Kind kind;
  };

  VideoSystem video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace runtime
