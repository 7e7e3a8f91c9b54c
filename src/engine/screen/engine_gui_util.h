#pragma once

#include "engine/maths/bounds_util.h"
#include "engine/screen/screen_rect.h"
#include "runtime/ui/canvas.h"

/// Between screen pixels and the units of a canvas, whose origin is its centre. The canvas is taken to cover
/// the whole screen.
namespace hfi::core::ui::EngineGUIUtil {

using runtime::Canvas;

/// That of the outermost canvas.
Vector2 getCanvasSize(const Canvas& canvas);

Vector2 CanvasVectorToScreenVector(Vector2 vector, const Canvas& canvas);
ScreenRect CanvasRectToScreenRect(const Rect& canvasRect, const Canvas& canvas);
Vector2 ScreenPointToCanvasPoint(Vector2 point, const Canvas& canvas);
Rect ScreenRectToCanvasRect(const ScreenRect& screenRect, const Canvas& canvas);

/// Where the cameras show an object, whatever it belongs to. Throws when `bounds` is missing.
Rect GetCanvasRect(const Ref<ComponentBounds>& bounds, const Canvas& canvas);

/// From the box's minimum to its maximum corner, in the canvas's own space: a mirrored box has a negative
/// size.
Rect GetBoundsAsCanvasRect(const Bounds& bounds, const GlobalTransform& boundsContainer,
                           const Canvas& canvas);
Rect GetBoundsAsCanvasRect(const Bounds& bounds, const Transform& boundsContainer, const Canvas& canvas);

/// What a box on the canvas would cover if it moved as far as `rootScreenPosition` lies from the centre.
ScreenRect GetScreenRectForCanvasBoundsAtRootScreenPosition(Vector2 rootScreenPosition, Bounds targetBounds,
                                                            const GlobalTransform& boundsContainerTransform,
                                                            const Canvas& canvas, float targetScale = 1);

/// The nearest centre at which the element lies inside the boundary; the boundary's own where it cannot.
Vector2 PositionRectWithinRect(const ScreenRect& elementRect, const ScreenRect& boundaryRect);

/// How far a rectangle sticks out: subtract this to move it inside. One that is too large on an axis is
/// centred there, or makes this throw.
Vector2 GetScreenRectOutOfBoundsDimensions(const ScreenRect& smallerRect, const ScreenRect& boundaryRect,
                                           bool overExtendFailsSilently = true);

}  // namespace hfi::core::ui::EngineGUIUtil
