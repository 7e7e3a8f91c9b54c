/*
 * Finds where an object must stand in the world so that it appears beside a rectangle on the
 * screen. Each anchor is looked up as two directions: the primary one leads away from the
 * rectangle, the secondary one along its side. PositionRelative adds up the steps in pixels, then
 * lets the camera turn the sum into a world position at the wanted depth.
 */
#include "engine/screen/rect_alignment_anchor.h"

#include "engine/screen/screen_resolution.h"
#include "runtime/core/format.h"
#include "runtime/device/screen.h"
#include "runtime/scene/camera.h"

namespace hfi::core::layout::screen::RectAlignmentAnchor {
namespace {

// PositionRelative uses the two vectors alone; the pivots are for callers of the getters.
struct Alignment {
  Vector2 primaryVector;
  Vector2 secondaryVector;
  Vector2 primaryPivot;
  Vector2 secondaryPivot;
};

// These serve as directions in the vector columns below and as plain coordinates in the pivot
// columns.
constexpr Vector2 kZero{0, 0};
constexpr Vector2 kUp{0, 1};
constexpr Vector2 kDown{0, -1};
constexpr Vector2 kLeft{-1, 0};
constexpr Vector2 kRight{1, 0};

// The switch has no default, so a value outside the enum falls through to the throw.
Alignment AlignmentOf(Anchor anchor) {
  using enum Anchor;
  // clang-format off
  switch (anchor) {
    case TopCenter:             return {kUp,    kZero,  kZero,        {0.5F, 0}};
    case TopAlignRightEdges:    return {kUp,    kRight, kZero,        kRight};
    case RightAlignTopEdges:    return {kRight, kUp,    kZero,        kUp};
    case RightCenter:           return {kRight, kZero,  kZero,        {0, 0.5F}};
    case RightAlignBottomEdges: return {kRight, kDown,  kZero,        kZero};
    case BottomAlignRightEdges: return {kDown,  kRight, kUp,          kRight};
    case BottomCenter:          return {kDown,  kZero,  kUp,          {0.5F, 0}};
    case BottomAlignLeftEdges:  return {kDown,  kLeft,  kUp,          kZero};
    case LeftAlignBottomEdges:  return {kLeft,  kDown,  kRight,       kZero};
    case LeftCenter:            return {kLeft,  kZero,  kRight,       {0, 0.5F}};
    case LeftAlignTopEdges:     return {kLeft,  kUp,    kRight,       kUp};
    case TopAlignLeftEdges:     return {kUp,    kLeft,  kZero,        kZero};
    case TopLeftCorner:         return {kUp,    kLeft,  kRight,       kZero};
    case TopRightCorner:        return {kUp,    kRight, kLeft,        kRight};
    case BottomLeftCorner:      return {kDown,  kLeft,  kRight,       kUp};
    case BottomRightCorner:     return {kDown,  kRight, kZero,        kUp};
    case Middle:                return {kZero,  kZero,  {0.5F, 0.5F}, kZero};
  }
  // clang-format on
  throw ArgumentException(runtime::Format("Unexpected value: {0}", anchor));
}

}  // namespace

Vector2 GetPrimaryAlignVector(Anchor anchor) { return AlignmentOf(anchor).primaryVector; }
Vector2 GetSecondaryAlignVector(Anchor anchor) { return AlignmentOf(anchor).secondaryVector; }
Vector2 GetPrimaryAlignPivot(Anchor anchor) { return AlignmentOf(anchor).primaryPivot; }
Vector2 GetSecondaryAlignPivot(Anchor anchor) { return AlignmentOf(anchor).secondaryPivot; }

Vector3 PositionRelative(const ScreenRect& source, const Bounds& element, const GlobalTransform& parent,
                         Anchor anchor, float paddingInches, const runtime::Camera& camera, float zDepth) {
  // The scale holds at this depth only. A screen 1080 pixels high that shows 10 units there has
  // 108 pixels to the unit.
  const float pixelsPerUnit = runtime::Screen::Size().y / camera.ViewSizeAt(zDepth).y;
  const auto inPixels = [&](Vector2 local) {
    return Vector2(parent.TransformPoint({local * pixelsPerUnit, 0}));
  };
  const Vector2 size = inPixels(element.size);
  const float padding = paddingInches * ScreenResolution::DPI();

  // Half of each size brings the facing edges together, and the padding then parts them. The
  // padding is added on both axes, but the primary vector cancels the one it doesn't point along.
  // Source height 100, element height 20 and padding 10 put the centres 70 apart.
  const Vector2 outwards = ((source.Size() + size) / 2.0F + padding) * GetPrimaryAlignVector(anchor);
  // Zero for centred anchors. With widths of 200 and 50 the centre moves 75, which brings the
  // edges level; for an element wider than the source the difference is negative, and the edges
  // still meet.
  const Vector2 alongEdge = (source.Size() - size) / 2.0F * GetSecondaryAlignVector(anchor);
  // The depth must be the one that the scale was taken at, or the box would appear at another size
  // than was reckoned with.
  return camera.ScreenToWorldPoint(
      {source.Center() + outwards + alongEdge - inPixels(element.center), zDepth});
}

}  // namespace hfi::core::layout::screen::RectAlignmentAnchor
