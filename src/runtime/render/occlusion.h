#pragma once

#include <span>

#include "runtime/ui/draw_list.h"

namespace runtime {

/// Whether nothing that was drawn within `area` before these quads shows through them. It counts only plain,
/// opaque rectangles that reach right across what is still uncovered, as pages and bars do.
bool IsHiddenBy(Rect area, std::span<const DrawQuad> quads);

}  // namespace runtime
