/*
 * Shifts the screen position proposed for a content by adding to the reference passed in, so what
 * an earlier offset added is kept. Fixed and per-segment offsets share one conversion to pixels,
 * while the overlap variant works on screen rectangles directly. They all rely on the canvas that
 * is set beforehand or looked up at start.
 */
#include "input/zoom/moz_offsets.h"

#include "engine/screen/engine_gui_util.h"
#include "input/presses/input_manager.h"

namespace hfi::core::ui::moz {
namespace {

bool IsMouseInUse() { return input::InputManager::Find().Cursor().has_value(); }

}  // namespace

void MozOffset::Start() {
  if (const Canvas* above = Canvas::Of(sceneObject()); above && !mozCanvas) {
    mozCanvas = above->RootCanvas();
  }
}

// A factored offset of {0.5, 0} on a source 200 pixels wide gives 100 pixels. That path never
// touches the canvas; the other dereferences it and so needs one.
Vector2 MozOffset::inPixels(Vector2 offset, bool isFactored, const IMozSource& source) const {
  if (isFactored) return offset * source.GetCurrentScreenRect().Size();
  return EngineGUIUtil::CanvasVectorToScreenVector(offset, *mozCanvas);
}

void MozOffsetSimple::OffsetContentScreenPosition(IMozContent& /*mozContent*/, const IMozSource& source,
                                                  Vector2& contentScreenPosition) {
  contentScreenPosition += inPixels(mozPositionOffset, offsetIsFactored, source);
}

void MozOffsetPositionByScreenSegment::OffsetContentScreenPosition(IMozContent& /*mozContent*/,
                                                                   const IMozSource& source,
                                                                   Vector2& contentScreenPosition) {
  if (forTouchModeOnly && IsMouseInUse()) return;

  const ScreenRect sourceRect = source.GetCurrentScreenRect();
  const OffsetByScreenSegment* best = nullptr;
  float bestScore = 0;
  for (const OffsetByScreenSegment& segment : offsetsByScreenSegments) {
    if (!segment.screenSegmentRect) continue;
    const auto segmentRect =
        ScreenRect::FromLayoutTransform(*segment.screenSegmentRect, mozCanvas->WorldCamera());
    // The comparison is strict and starts from 0: with areas of 300, 500 and 500 the second
    // segment wins, and if no area is above 0 the position stays as it came.
    if (const float score = ScreenRect::Intersection(segmentRect, sourceRect).Area(); score > bestScore) {
      best = &segment;
      bestScore = score;
    }
  }
  if (best) {
    contentScreenPosition += inPixels(best->offset, best->offsetIsFactored, source);
  }
}

void MozOffsetToAvoidSourceOverlap::Start() {
  MozOffset::Start();
  if (!mozCanvas) {
    Log::Error("No mozCanvas serialized or found in parent on " + sceneObject().Name(), this);
  }
}

void MozOffsetToAvoidSourceOverlap::OffsetContentScreenPosition(IMozContent& mozContent,
                                                                const IMozSource& source,
                                                                Vector2& contentScreenPosition) {
  if (!mozCanvas || (forTouchModeOnly && IsMouseInUse())) return;

  const ScreenRect sourceRect = source.GetCurrentScreenRect();
  // The side is chosen once, before the loop, so that repeated pushes cannot send the content back
  // and forth.
  const bool pushRight = sourceRect.Center().x < mozCanvas->PixelRect().width / 2;
  for (int attempt = 0; attempt < maxAttempts; ++attempt) {
    const ScreenRect area = mozContent.GetScreenAreaOccupiedAtRootPosition(contentScreenPosition);
    const ScreenRect overlap = ScreenRect::Intersection(area, sourceRect);
    if (overlap.Width <= 0) return;
    // Take a content from 100 to 300 and a source from 200 to 400 in the left half: the first push
    // is 300 - 100 = 200, and a second, if allowed, is 400 - 300 = 100, so the content then begins
    // at 400.
    contentScreenPosition.x += pushRight ? overlap.Right() - area.Left() : overlap.Left() - area.Right();
  }
}

}  // namespace hfi::core::ui::moz
