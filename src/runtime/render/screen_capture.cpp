/*
 * Hands out a picture of the screen through a callback that the drawing side installs, or an
 * opaque black texture of the screen's size while none is set.
 */
#include "runtime/render/screen_capture.h"

#include "runtime/core/statics.h"
#include "runtime/device/screen.h"

namespace runtime {

namespace {

struct ScreenSource {
  std::function<TexturePtr()> capture;
};

}  // namespace

TexturePtr CaptureScreen() {
  if (const auto& capture = Static<ScreenSource>().capture) return capture();
  return std::make_shared<Texture>(Screen::Width(), Screen::Height(), Pixel{0, 0, 0, 255});
}

void SetScreenSource(std::function<TexturePtr()> capture) {
  Static<ScreenSource>().capture = std::move(capture);
}

}  // namespace runtime
