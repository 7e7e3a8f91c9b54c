/*
 * Compares positions and rectangles by distance with a small tolerance, so that rounding in the
 * coordinates does not fail a test.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/screen/screen_rect.h"

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01F; }

/// For a `ScreenRect` or a `Rect`.
MATCHER_P4(Covers, x, y, width, height, "") {
  const ScreenRect rect = arg;
  *result_listener << rect.ToString();
  return glm::distance(Vector4(rect.Position(), rect.Size()), Vector4(x, y, width, height)) < 0.05F;
}
