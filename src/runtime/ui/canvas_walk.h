#pragma once

#include <functional>
#include <vector>

#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"

namespace runtime {

class LayoutGroup;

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

/// What of a canvas can take the pointer, gathered in one walk so that many points can be tried cheaply. It
/// answers as `Canvas::FindHits` does for as long as nothing on the canvas changes.
class HitCandidates {
 public:
  /// A row of a masked list, which a walk enters only near what it is looking for.
  struct Row {
    const LayoutGroup* list;
    Placement placement;
    int index;
  };

  explicit HitCandidates(Canvas& canvas);

  /// Back to front.
  void FindHits(Vector2 screenPoint, std::vector<Graphic*>& hits) const;
  /// The last that `FindHits` would find, if any.
  Graphic* FrontHit(Vector2 screenPoint) const;

 private:
  struct Candidate {
    Graphic* graphic;
    Placement placement;
    std::vector<Row> rows;
  };

  bool isHit(const Candidate& candidate, Vector2 screenPoint, Vector2 pixel) const;

  Canvas* canvas;
  std::vector<Candidate> candidates;
};

}  // namespace runtime
