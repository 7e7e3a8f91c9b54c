#pragma once

#include "runtime/render/frame_renderer.h"
#include "runtime/render/gl_window.h"

namespace runtime {

/// The window's renderer without a display, for screenshots and pixel checks.
class OffscreenRenderer {
 public:
  TexturePtr Capture() { return renderer.Capture(); }
  void Redraw(bool moving) { renderer.Redraw(moving); }
  int DrawCalls() const { return renderer.DrawCalls(); }

 private:
  GlWindow window{GlWindow::Kind::Offscreen, "", 1, 1};
  FrameRenderer renderer;
};

}  // namespace runtime
