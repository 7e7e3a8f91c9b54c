#pragma once

#include "runtime/ui/layout/layout_size.h"
#include "runtime/ui/rect_transform.h"

namespace runtime {

/// Measures and arranges rectangles. It runs by itself before each picture, over what has changed only.
class Layout {
 public:
  static void MarkForRebuild(RectTransform& rect);
  /// Settles everything now, for code that needs sizes before the frame ends. Cheap when nothing changed.
  static void RebuildNow();

  /// What an object's enabled components ask for together; nothing in the answer is unset.
  static LayoutSize MeasureWidth(const RectTransform& rect);
  static LayoutSize MeasureHeight(const RectTransform& rect, float width);
  static float PreferredWidth(const RectTransform& rect) { return MeasureWidth(rect).preferred; }
  /// At the width that it has now.
  static float PreferredHeight(const RectTransform& rect);

  /// For `ArrangeChildren`. `fromTopLeft` counts rightwards and downwards from the parent's corner.
  static void Place(RectTransform& child, Vector2 fromTopLeft, Vector2 size);

 private:
  static void settle(RectTransform& rect);
};

}  // namespace runtime
