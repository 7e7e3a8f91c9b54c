#pragma once

#include <functional>

#include "runtime/assets/texture.h"

namespace runtime {

/// The screen as the scene stands now, opaque and at its full size. Where nothing draws, it is black.
TexturePtr CaptureScreen();

/// For whoever draws the screen. Lasts until the runtime ends.
void SetScreenSource(std::function<TexturePtr()> capture);

}  // namespace runtime
