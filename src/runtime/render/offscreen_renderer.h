/*
 * Draws without a visible window, and makes its renderer only on first use, after `Wait` has made
 * the context current on that thread.
 */
#pragma once

#include <optional>

#include "runtime/render/frame_renderer.h"
#include "runtime/render/gl_window.h"

namespace runtime {

/// The window's renderer without a display, for screenshots and pixel checks.
class OffscreenRenderer {
 public:
  explicit OffscreenRenderer(GlWindow::Opening opening = GlWindow::Opening::Now)
      : window(GlWindow::Kind::Offscreen, "", 1, 1, opening) {}

  TexturePtr Capture() { return drawing().Capture(); }
  void Redraw(bool moving) { drawing().Redraw(moving); }
  int DrawCalls() const { return renderer ? renderer->DrawCalls() : 0; }

 private:
  FrameRenderer& drawing() {
    if (!renderer) {
      window.Wait();
      renderer.emplace();
    }
    return *renderer;
  }

  // Declared before the renderer, so that the renderer is destroyed first, while the window still
  // exists.
  GlWindow window;
  std::optional<FrameRenderer> renderer;
};

}  // namespace runtime
