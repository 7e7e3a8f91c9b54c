#pragma once

#include <functional>

#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"

namespace runtime {

/// How an object lies on its canvas.
struct Placement {
  Affine2 toPixels;
  /// In the canvas's pixels.
  Rect clip;
  GroupEffect groups;
};

/// Calls `visit` for the enabled graphics of a canvas, back to front, except those of inner canvases that
/// sort themselves. Rows of a layout group that lie well outside their mask or outside `interest` are passed
/// over whole, which is what makes long lists cheap. `visit` must not change the tree.
void VisitGraphics(Canvas& canvas, const Rect& interest,
                   const std::function<void(Graphic&, const Placement&)>& visit);

}  // namespace runtime
