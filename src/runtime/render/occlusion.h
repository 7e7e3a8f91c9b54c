#pragma once

#include <span>

#include "runtime/ui/draw_list.h"

namespace runtime {

/// Whether nothing that was drawn within `area` before these quads shows through them. It counts only plain,
/// opaque rectangles that reach right across what is still uncovered, as pages and bars do.
bool IsHiddenBy(Rect area, std::span<const DrawQuad> quads);

/// The whole pixels of `area` that are left once every cover that is a strip right along one of its sides,
/// or comes to be one as others are cut off, is cut off.
Rect UncoveredPart(Rect area, std::span<const Rect> covers);

/// The whole pixels that the quad surely paints over in opaque colour: of a rounded or bordered box, only
/// what lies clear of its corners, its border and its soft edge. Empty for a picture or a colour that lets
/// light through.
Rect OpaqueCoreOf(const DrawQuad& quad);

}  // namespace runtime
