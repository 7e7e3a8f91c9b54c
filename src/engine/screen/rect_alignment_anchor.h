#pragma once

#include "engine/screen/screen_rect.h"

/// Places an element beside a rectangle of the screen.
namespace hfi::core::layout::screen::RectAlignmentAnchor {

/// The side of the rectangle on which the element lies, then how it lines up along that side.
enum class Anchor {
  TopCenter,
  TopAlignRightEdges,
  RightAlignTopEdges,
  RightCenter,
  RightAlignBottomEdges,
  BottomAlignRightEdges,
  BottomCenter,
  BottomAlignLeftEdges,
  LeftAlignBottomEdges,
  LeftCenter,
  LeftAlignTopEdges,
  TopAlignLeftEdges,
  TopLeftCorner,
  TopRightCorner,
  BottomLeftCorner,
  BottomRightCorner,
  Middle,
};

/// Towards the side on which the element lies.
Vector2 GetPrimaryAlignVector(Anchor anchor);
/// Towards the edges that line up; zero for centres.
Vector2 GetSecondaryAlignVector(Anchor anchor);
Vector2 GetPrimaryAlignPivot(Anchor anchor);
Vector2 GetSecondaryAlignPivot(Anchor anchor);

/// The world position, `zDepth` in front of the camera, that puts the box `element` beside `source`. The box
/// is placed by `parent`, position included.
Vector3 PositionRelative(const ScreenRect& source, const Bounds& element, const GlobalTransform& parent,
                         Anchor anchor, float paddingInches, const runtime::Camera& camera, float zDepth);

}  // namespace hfi::core::layout::screen::RectAlignmentAnchor
